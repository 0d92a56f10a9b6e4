// A sprite drawn in its own 0..1 space though it sits in an atlas: uv3 is its outer UV rectangle, uv2 its trimmed
// area within the sprite (offset, size) and normal.xy its size against the effect's reference size. A soft
// round vignette over the sprite's own space shows that space is right; outside the trimmed area is clear.
#pragma vertex
#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_uv0;
layout(location = 6) in vec4 a_uv2;
layout(location = 7) in vec4 a_uv3;
uniform mat4 u_projection;
out vec4 v_color;
out vec2 v_uv;
flat out vec4 v_trim;
flat out vec4 v_outer;
void main() {
    v_color = a_color;
    v_uv = a_uv0.xy;
    v_trim = a_uv2;
    v_outer = a_uv3;
    gl_Position = u_projection * vec4(a_position, 1.0);
}
#pragma fragment
#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
in vec4 v_color;
in vec2 v_uv;
flat in vec4 v_trim;
flat in vec4 v_outer;
out vec4 fragColor;
void main() {
    vec2 span = max(v_outer.zw - v_outer.xy, vec2(1e-6));
    // Where this pixel lies in the whole (untrimmed) sprite, 0..1.
    vec2 own = v_trim.xy + (v_uv - v_outer.xy) / span * v_trim.zw;
    float vignette = 1.0 - 0.35 * smoothstep(0.3, 0.75, length(own - 0.5));
    vec4 c = texture(_MainTex, clamp(v_uv, v_outer.xy, v_outer.zw)) * v_color;
    fragColor = vec4(c.rgb * vignette, c.a);
}
