// An overlay with up to 64 round holes. _HoleVectors[i]: centre x, y in 0..1 of the overlay, radius in units of
// its width, and the width of the soft edge in the same units; a zero radius is no hole.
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
uniform vec4 _HoleVectors[64];
uniform vec4 _MainTex_TexelSize;
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color;
    // Distances in units of the overlay's width, from the screen-space rate of the texture coordinates.
    float aspect = length(vec2(dFdx(v_uv.y), dFdy(v_uv.y))) / max(length(vec2(dFdx(v_uv.x), dFdy(v_uv.x))), 1e-6);
    float keep = 1.0;
    for (int i = 0; i < 64; ++i) {
        vec4 h = _HoleVectors[i];
        if (h.z <= 0.0) {
            continue;
        }
        vec2 d = vec2(v_uv.x - h.x, (v_uv.y - h.y) / aspect);
        float edge = max(h.w * 0.25, 1e-4);
        keep = min(keep, smoothstep(h.z - edge, h.z, length(d)));
    }
    fragColor = vec4(c.rgb, c.a * keep);
}
