// Turns the picture about its centre, at _Speed radians a second.
uniform float _Speed;
uniform float _Clockwise;

vec4 Shade() {
    float angle = _Time * _Speed * (_Clockwise > 0.5 ? 1.0 : -1.0);
    vec2 turned = mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * (vUv - 0.5);
    float inside = step(max(abs(turned.x), abs(turned.y)), 0.5);
    return SampleSprite(turned + 0.5) * vColor * inside;
}
