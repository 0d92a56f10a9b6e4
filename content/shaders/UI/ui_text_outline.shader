// A one-colour outline around each glyph. The mesh is grown around each glyph; uv1.xy and uv2.xy hold the
// glyph's own box in the atlas. a_normal.z: outline width (local units); outline colour in a_uv3.xy (red,
// green) and a_tangent.zw (blue, alpha).
#pragma vertex
#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_tangent;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_uv0;
layout(location = 5) in vec4 a_uv1;
layout(location = 6) in vec4 a_uv2;
layout(location = 7) in vec4 a_uv3;
uniform mat4 u_projection;
out vec4 v_color;
out vec2 v_uv;
out vec2 v_pos;
flat out vec4 v_box;
flat out vec4 v_outline;
flat out float v_width;
void main() {
    v_color = a_color;
    v_uv = a_uv0.xy;
    v_pos = a_position.xy;
    v_box = vec4(a_uv1.xy, a_uv2.xy);
    v_outline = vec4(a_uv3.xy, a_tangent.zw);
    v_width = a_normal.z;
    gl_Position = u_projection * vec4(a_position, 1.0);
}
#pragma fragment
#version 300 es
precision highp float;
uniform sampler2D _MainTex;
in vec4 v_color;
in vec2 v_uv;
in vec2 v_pos;
flat in vec4 v_box;
flat in vec4 v_outline;
flat in float v_width;
out vec4 fragColor;
const int kDirections = 16;

float Glyph(vec2 uv) {
    if (uv.x < v_box.x || uv.y < v_box.y || uv.x > v_box.z || uv.y > v_box.w) {
        return 0.0;
    }
    return texture(_MainTex, uv).a;
}

void main() {
    vec2 perUnit = vec2(length(vec2(dFdx(v_uv.x), dFdy(v_uv.x))), length(vec2(dFdx(v_uv.y), dFdy(v_uv.y)))) /
                   max(length(vec2(dFdx(v_pos.x), dFdy(v_pos.x))), 1e-6);
    float fill = Glyph(v_uv);
    float line = fill;
    for (int i = 0; i < kDirections; ++i) {
        float angle = 6.2831853 * float(i) / float(kDirections);
        vec2 dir = vec2(cos(angle), sin(angle)) * perUnit * v_width;
        line = max(line, max(Glyph(v_uv + dir), Glyph(v_uv + dir * 0.5)));
    }
    vec3 rgb = mix(v_outline.rgb, v_color.rgb, fill);
    fragColor = vec4(rgb, max(fill, line * v_outline.a) * v_color.a);
}
