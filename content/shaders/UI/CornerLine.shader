// Thick lines with soft edges. Per vertex: uv1 = the centre line a x + b y + c = 0 in local units, uv2.y = the
// half-width in the same measure as the equation, tangent.zw = the object's offset from the screen centre in
// pixels. Vertices arrive in target pixels; less the screen centre (read off the projection) and the object's
// offset, and divided by the pixels a local unit covers, they are local again, and the distance from the centre
// line is taken per pixel.
#pragma vertex
#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec4 a_tangent;
layout(location = 3) in vec4 a_color;
layout(location = 5) in vec4 a_uv1;
layout(location = 6) in vec4 a_uv2;
uniform mat4 u_projection;
uniform float u_unitPixels;
out vec4 v_color;
out vec2 v_pos;
flat out vec4 v_line;
void main() {
    v_color = a_color;
    v_line = vec4(a_uv1.xyz, a_uv2.y);
    gl_Position = u_projection * vec4(a_position, 1.0);
    vec2 fromCentre = gl_Position.xy / gl_Position.w / vec2(u_projection[0][0], u_projection[1][1]);
    v_pos = (fromCentre - a_tangent.zw) / u_unitPixels;
}
#pragma fragment
#version 300 es
precision highp float;
in vec4 v_color;
in vec2 v_pos;
flat in vec4 v_line;
out vec4 fragColor;
void main() {
    float d = abs(v_line.x * v_pos.x + v_line.y * v_pos.y + v_line.z);
    float edge = max(fwidth(d), 1e-4);
    float a = 1.0 - smoothstep(v_line.w - edge * 1.5, v_line.w, d);
    fragColor = vec4(v_color.rgb, v_color.a * a);
}
