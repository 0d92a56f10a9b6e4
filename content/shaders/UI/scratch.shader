// A scratch card: the image shows where the surface texture _SurfTex is clear, a silver cover where it is not.
#pragma vertex
#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_uv0;
uniform mat4 u_projection;
out vec4 v_color;
out vec2 v_uv;
void main() {
    v_color = a_color;
    v_uv = a_uv0.xy;
    gl_Position = u_projection * vec4(a_position, 1.0);
}
#pragma fragment
#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
uniform sampler2D _SurfTex;
in vec4 v_color;
in vec2 v_uv;
out vec4 fragColor;
const vec3 kCover = vec3(0.72, 0.74, 0.80);
void main() {
    vec4 picture = texture(_MainTex, v_uv) * v_color;
    float cover = texture(_SurfTex, v_uv).a;
    // A faint diagonal sheen keeps the cover from looking flat.
    float sheen = 0.06 * sin((v_uv.x + v_uv.y) * 40.0);
    fragColor = vec4(mix(picture.rgb, kCover + sheen, cover), max(picture.a, cover) * v_color.a);
}
