// A full-screen overlay with one round hole: centre _Center.xy in 0..1 of the overlay, radius _Radius in overlay
// units (its side is 3000).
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
uniform vec4 _Center;
uniform float _Radius;
const float kSide = 3000.0;
const float kFeather = 6.0;
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color;
    float d = length((v_uv - _Center.xy) * kSide);
    fragColor = vec4(c.rgb, c.a * smoothstep(_Radius - kFeather, _Radius, d));
}
