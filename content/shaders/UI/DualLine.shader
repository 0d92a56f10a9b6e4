// Glyph outline, outer shadow, inner shadow and inner fill. The mesh is grown around each glyph; uv1 holds the
// glyph's own box in the atlas, so that the border samples nothing of the neighbouring glyphs.
// a_uv0: uv, outline width, outer shadow width (local units). a_normal.xy: inner shadow offset (local units).
// a_uv2: outline colour. a_uv3: inner fill rgb, w = -1 for a glyph turned in the atlas.
#pragma vertex
#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_uv0;
layout(location = 5) in vec4 a_uv1;
layout(location = 6) in vec4 a_uv2;
layout(location = 7) in vec4 a_uv3;
uniform mat4 u_projection;
out vec4 v_color;
out vec2 v_uv;
out vec2 v_pos;
flat out vec4 v_widths;
flat out vec4 v_box;
flat out vec4 v_outline;
flat out vec4 v_inline;
void main() {
    v_color = a_color;
    v_uv = a_uv0.xy;
    v_pos = a_position.xy;
    v_widths = vec4(a_uv0.zw, a_normal.xy);
    v_box = a_uv1;
    v_outline = a_uv2;
    v_inline = a_uv3;
    gl_Position = u_projection * vec4(a_position, 1.0);
}
#pragma fragment
#version 300 es
precision highp float;
uniform sampler2D _MainTex;
in vec4 v_color;
in vec2 v_uv;
in vec2 v_pos;
flat in vec4 v_widths;
flat in vec4 v_box;
flat in vec4 v_outline;
flat in vec4 v_inline;
out vec4 fragColor;
const int kDirections = 16;
const float kShadowAlpha = 0.5;
const float kInnerShade = 0.6;

float Glyph(vec2 uv) {
    if (uv.x < v_box.x || uv.y < v_box.y || uv.x > v_box.z || uv.y > v_box.w) {
        return 0.0;
    }
    return texture(_MainTex, uv).a;
}

// The strongest glyph coverage within `radius` (in uv units per axis).
float Around(vec2 uv, vec2 radius) {
    float a = Glyph(uv);
    for (int i = 0; i < kDirections; ++i) {
        float angle = 6.2831853 * float(i) / float(kDirections);
        vec2 dir = vec2(cos(angle), sin(angle));
        a = max(a, Glyph(uv + dir * radius));
        a = max(a, Glyph(uv + dir * radius * 0.5));
    }
    return a;
}

void main() {
    // uv units per local unit, from the screen-space rate of both.
    vec2 perUnit = abs(vec2(length(vec2(dFdx(v_uv.x), dFdy(v_uv.x))), length(vec2(dFdx(v_uv.y), dFdy(v_uv.y)))) /
                       max(length(vec2(dFdx(v_pos.x), dFdy(v_pos.x))), 1e-6));
    if (v_inline.w < 0.0) {
        perUnit = perUnit.yx;
    }
    float fill = Glyph(v_uv);
    float line = Around(v_uv, perUnit * v_widths.x);
    float shadow = v_widths.y > 0.0 ? Around(v_uv, perUnit * (v_widths.x + v_widths.y)) : 0.0;
    float shaded = (v_widths.z != 0.0 || v_widths.w != 0.0) ? Glyph(v_uv - v_widths.zw * perUnit) : 1.0;

    vec3 inner = v_inline.rgb * v_color.rgb * mix(kInnerShade, 1.0, shaded);
    vec4 outer = vec4(v_outline.rgb, v_outline.a * max(line, shadow * kShadowAlpha));
    vec3 rgb = mix(outer.rgb, inner, fill);
    float alpha = max(fill, outer.a) * v_color.a;
    fragColor = vec4(rgb, alpha);
}
