// Ripples on a camera's picture. _center[i]: centre x, y in screen fractions and the ripple's age in seconds; a
// ring travels out at _waveSpeed, _waveWidth wide, displacing the picture by _A along the radius, its wave
// shaped by _w1 (across the ring) and _w2 (along it); _t is the effect's own clock.
#pragma vertex
#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_uv0;
uniform mat4 u_projection;
out vec2 v_uv;
void main() {
    v_uv = a_uv0.xy;
    gl_Position = u_projection * vec4(a_position, 1.0);
}
#pragma fragment
#version 300 es
precision highp float;
uniform sampler2D _MainTex;
uniform vec4 _center[20];
uniform float _A;
uniform float _w1;
uniform float _w2;
uniform float _t;
uniform float _waveSpeed;
uniform float _waveWidth;
in vec2 v_uv;
out vec4 fragColor;
void main() {
    vec2 offset = vec2(0.0);
    for (int i = 0; i < 20; ++i) {
        vec4 c = _center[i];
        vec2 d = v_uv - c.xy;
        float r = length(d);
        float front = c.z * _waveSpeed;
        float x = (r - front) / max(_waveWidth, 1e-4);
        if (abs(x) < 1.0 && r > 1e-5) {
            float fade = 1.0 - clamp(c.z, 0.0, 1.0);
            float wave = sin(x * 3.14159 * _w1 + _t * _w2) * (1.0 - abs(x));
            offset += normalize(d) * wave * _A * fade * _waveWidth;
        }
    }
    fragColor = texture(_MainTex, v_uv + offset);
}
