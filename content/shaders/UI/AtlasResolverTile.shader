// A tiled, moving pattern inside one sprite of an atlas. uv3: the sprite's outer UV rectangle; uv2: its trimmed
// area; uv0.zw: the tile count across and the lean (or explicit axis scales); normal: the cross flag and the time
// scales; tangent: lean, top and bottom insets in pixels (from 16) and the single-clean flag. _InputTimer moves
// the pattern.
#pragma vertex
#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_tangent;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_uv0;
layout(location = 6) in vec4 a_uv2;
layout(location = 7) in vec4 a_uv3;
uniform mat4 u_projection;
out vec4 v_color;
out vec2 v_uv;
out vec2 v_local;
flat out vec4 v_outer;
flat out vec4 v_tile;
flat out vec3 v_flags;
flat out vec4 v_insets;
void main() {
    v_color = a_color;
    v_uv = a_uv0.xy;
    v_outer = a_uv3;
    v_tile = vec4(a_uv0.zw, a_uv2.zw);
    v_flags = a_normal;
    v_insets = a_tangent;
    vec2 span = max(a_uv3.zw - a_uv3.xy, vec2(1e-6));
    v_local = (a_uv0.xy - a_uv3.xy) / span;
    gl_Position = u_projection * vec4(a_position, 1.0);
}
#pragma fragment
#version 300 es
precision highp float;
uniform sampler2D _MainTex;
uniform float _InputTimer;
in vec4 v_color;
in vec2 v_uv;
in vec2 v_local;
flat in vec4 v_outer;
flat in vec4 v_tile;
flat in vec3 v_flags;
flat in vec4 v_insets;
out vec4 fragColor;
void main() {
    // Tile across by the count, leaning each row, and scroll with time.
    float lean = v_insets.x < 0.01 ? 0.0 : (v_insets.x - 16.0) * 0.01;
    vec2 p = vec2(v_local.x * max(v_tile.x, 1e-3) + v_local.y * lean, v_local.y);
    p += vec2(v_flags.y, v_flags.z) * _InputTimer * 0.1;
    if (v_flags.x > 0.5 && mod(floor(p.x), 2.0) > 0.5) {
        p.y = 1.0 - p.y;
    }
    vec2 uv = v_outer.xy + fract(p) * (v_outer.zw - v_outer.xy);
    vec4 c = texture(_MainTex, uv) * v_color;
    // Insets clear a band at the top and bottom (pixels over a 256-pixel reference).
    float top = (v_insets.y - 16.0) / 256.0;
    float bottom = (v_insets.z - 16.0) / 256.0;
    float band = step(bottom, v_local.y) * step(v_local.y, 1.0 - top);
    fragColor = vec4(c.rgb, c.a * mix(1.0, band, v_insets.w));
}
