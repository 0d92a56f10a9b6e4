// The graphic with a dark outline drawn around its opaque shape.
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
float Around(vec2 uv, vec2 step) {
    float a = 0.0;
    for (int i = 0; i < 8; ++i) {
        float angle = 0.7853982 * float(i);
        a = max(a, texture(_MainTex, uv + vec2(cos(angle), sin(angle)) * step).a);
    }
    return a;
}
void main() {
    vec2 step = vec2(length(vec2(dFdx(v_uv.x), dFdy(v_uv.x))), length(vec2(dFdx(v_uv.y), dFdy(v_uv.y)))) *
                _OutlineWidth;
    vec4 c = texture(_MainTex, v_uv) * v_color;
    float ring = Around(v_uv, step);
    vec4 outline = vec4(kOutline.rgb, kOutline.a * ring * v_color.a);
    fragColor = vec4(mix(outline.rgb, c.rgb, c.a), max(c.a, outline.a));
}
