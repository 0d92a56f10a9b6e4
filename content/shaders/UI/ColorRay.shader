// A beam along its image's width: _Progress (0.2..0.99) reveals it from the start, _DissoveAlphaClip (0.1..1)
// dissolves it through noise, _RandIndex shifts the noise so that no two beams look alike.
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
uniform float _Progress;
uniform float _RandIndex;
uniform float _DissoveAlphaClip;
in vec4 v_color;
in vec2 v_uv;
out vec4 fragColor;
float Hash(vec2 p) {
    return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453);
}
float Noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1, 0)), u.x), mix(Hash(i + vec2(0, 1)), Hash(i + vec2(1, 1)), u.x), u.y);
}
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color;
    // Reveal: the head of the beam runs ahead along u, feathered over 3 % of its length.
    float shown = 1.0 - smoothstep(_Progress - 0.03, _Progress, v_uv.x);
    // A glowing core across the beam's height.
    float core = 1.0 - abs(v_uv.y - 0.5) * 2.0;
    float n = Noise(vec2(v_uv.x * 24.0 + _RandIndex * 37.0, v_uv.y * 4.0));
    float dissolve = _DissoveAlphaClip > 0.0 ? step(_DissoveAlphaClip, n) : 1.0;
    vec3 glow = mix(c.rgb, vec3(1.0), pow(core, 6.0));
    fragColor = vec4(glow, c.a * shown * dissolve * smoothstep(0.0, 0.3, core));
}
