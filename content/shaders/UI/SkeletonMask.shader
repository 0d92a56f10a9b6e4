// A clip graphic seen through a mask that slides up over it. _Bounds: the graphic's rectangle on the screen in
// pixels (left, bottom, width, height). _MaskSize: x the mask's left edge and y its bottom edge in units of the
// graphic's size (from its lower-left corner), z and w the mask's width and height in the same units. The mask
// texture _MaskTex covers that window; outside it nothing is drawn.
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
precision highp float;
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform vec4 _MaskSize;
uniform vec4 _Bounds;
in vec4 v_color;
in vec2 v_uv;
out vec4 fragColor;
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color;
    // Where this pixel lies in the graphic's rectangle, 0..1.
    vec2 local = (gl_FragCoord.xy - _Bounds.xy) / max(_Bounds.zw, vec2(1e-4));
    vec2 m = (local - _MaskSize.xy) / max(_MaskSize.zw, vec2(1e-4));
    float inside = step(0.0, m.x) * step(m.x, 1.0) * step(0.0, m.y) * step(m.y, 1.0);
    fragColor = vec4(c.rgb, c.a * inside * texture(_MaskTex, clamp(m, 0.0, 1.0)).a);
}
