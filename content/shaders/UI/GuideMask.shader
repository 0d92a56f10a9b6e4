// The tutorial's cover: the graphic's colour everywhere but in its hole, in canvas units. _MaskType 0 cuts two
// circles (_Origin and _TopOri: centre x, y and radius), 1 a rectangle and 2 a rounded rectangle (_Origin: centre
// x, y, width and height; _Raid: the corner radius). The edge is softened over two units.
#pragma vertex
#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_uv0;
uniform mat4 u_projection;
out vec4 v_color;
out vec2 v_uv;
out vec2 v_canvas;
void main() {
    v_color = a_color;
    v_uv = a_uv0.xy;
    v_canvas = a_position.xy;
    gl_Position = u_projection * vec4(a_position, 1.0);
}
#pragma fragment
#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
uniform float _MaskType;
uniform vec4 _Origin;
uniform vec4 _TopOri;
uniform float _Raid;
in vec4 v_color;
in vec2 v_uv;
in vec2 v_canvas;
out vec4 fragColor;

float Box(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + vec2(radius);
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

void main() {
    float outside;
    if (_MaskType < 0.5) {
        float a = distance(v_canvas, _Origin.xy) - _Origin.z;
        float b = distance(v_canvas, _TopOri.xy) - _TopOri.z;
        outside = min(a, b);
    } else if (_MaskType < 1.5) {
        outside = Box(v_canvas - _Origin.xy, _Origin.zw * 0.5, 0.0);
    } else {
        vec2 halfSize = _Origin.zw * 0.5;
        outside = Box(v_canvas - _Origin.xy, halfSize, min(_Raid, min(halfSize.x, halfSize.y)));
    }
    vec4 c = texture(_MainTex, v_uv) * v_color;
    c.a *= smoothstep(0.0, 2.0, outside);
    fragColor = c;
}
