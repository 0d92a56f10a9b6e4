#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
uniform mat4 viewProjection;
out vec2 vUv;
void main() {
    vUv = uv;
    gl_Position = viewProjection * vec4(position, 0.0, 1.0);
}
