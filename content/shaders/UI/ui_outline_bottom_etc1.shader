// Only the outline of the graphic: its own pixels stay clear, the ring around them is drawn dark.
#pragma default _OutlineWidth 2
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
in vec4 v_color;
in vec2 v_uv;
out vec4 fragColor;
uniform float _OutlineWidth;
const vec4 kOutline = vec4(0.165, 0.184, 0.357, 1.0);
void main() {
    vec2 step = vec2(length(vec2(dFdx(v_uv.x), dFdy(v_uv.x))), length(vec2(dFdx(v_uv.y), dFdy(v_uv.y)))) *
                _OutlineWidth;
    float ring = 0.0;
    for (int i = 0; i < 8; ++i) {
        float angle = 0.7853982 * float(i);
        ring = max(ring, texture(_MainTex, v_uv + vec2(cos(angle), sin(angle)) * step).a);
    }
    float own = texture(_MainTex, v_uv).a;
    fragColor = vec4(kOutline.rgb, kOutline.a * ring * (1.0 - own) * v_color.a);
}
