// One piece of a jigsaw picture: the picture _PictureTex spans the whole grid (_GridSize, in the grid's units),
// and each piece samples it where it lies. uv2: the piece's place in the grid (x right, y up from the grid's top
// edge) and its size; uv3.x: the piece's turn in radians. The piece's own sprite, covering its texture, is its
// shape, so uv0 tells where in the piece a vertex is.
#pragma vertex
#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_uv0;
layout(location = 6) in vec4 a_uv2;
layout(location = 7) in vec4 a_uv3;
uniform mat4 u_projection;
uniform vec4 _GridSize;
out vec4 v_color;
out vec2 v_uv;
out vec2 v_picture;
void main() {
    v_color = a_color;
    v_uv = a_uv0.xy;
    // The vertex in the piece's rectangle (from its middle), turned with the piece, then placed in the grid.
    float c = cos(a_uv3.x);
    float s = sin(a_uv3.x);
    vec2 local = (a_uv0.xy - 0.5) * a_uv2.zw;
    vec2 turned = vec2(c * local.x - s * local.y, s * local.x + c * local.y);
    vec2 grid = a_uv2.xy + turned + 0.5 * a_uv2.zw;
    vec2 size = max(_GridSize.xy, vec2(1.0));
    v_picture = vec2(grid.x / size.x, 1.0 + grid.y / size.y);
    gl_Position = u_projection * vec4(a_position, 1.0);
}
#pragma fragment
#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
uniform sampler2D _PictureTex;
in vec4 v_color;
in vec2 v_uv;
in vec2 v_picture;
out vec4 fragColor;
void main() {
    float shape = texture(_MainTex, v_uv).a;
    vec4 picture = texture(_PictureTex, clamp(v_picture, 0.0, 1.0));
    fragColor = vec4(picture.rgb * v_color.rgb, shape * picture.a * v_color.a);
}
