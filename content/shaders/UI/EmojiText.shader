// Text with still emoji: where uv1 is set, the emoji atlas _EmojiTex is drawn over that cell (untinted but for the
// text's alpha); elsewhere the glyph's coverage in the font atlas is tinted by the vertex colour.
#pragma vertex
#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_uv0;
layout(location = 5) in vec4 a_uv1;
uniform mat4 u_projection;
out vec4 v_color;
out vec2 v_uv;
out vec2 v_emoji;
void main() {
    v_color = a_color;
    v_uv = a_uv0.xy;
    v_emoji = a_uv1.xy;
    gl_Position = u_projection * vec4(a_position, 1.0);
}
#pragma fragment
#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
uniform sampler2D _EmojiTex;
in vec4 v_color;
in vec2 v_uv;
in vec2 v_emoji;
out vec4 fragColor;
void main() {
    if (v_emoji.x > 0.0 || v_emoji.y > 0.0) {
        vec4 e = texture(_EmojiTex, v_emoji);
        fragColor = vec4(e.rgb, e.a * v_color.a);
    } else {
        fragColor = texture(_MainTex, v_uv) * v_color;
    }
}
