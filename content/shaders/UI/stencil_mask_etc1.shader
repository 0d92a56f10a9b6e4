// A reveal tile: changes the stencil over the opaque part of its sprite only, drawing no colour.
#pragma default _ColorMask 0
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
const float kOpaque = 0.5;
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color;
    if (c.a < kOpaque) {
        discard;
    }
    fragColor = c;
}
