// Cuts a round hole into the picture. Radius and offset are in halves of the picture's size.
uniform float _InnerRadius;
uniform float _OffsetX;
uniform float _OffsetY;

vec4 Shade() {
    float radius = length(vUv * 2.0 - 1.0 - vec2(_OffsetX, _OffsetY));
    float edge = fwidth(radius);
    return SampleSprite(vUv) * vColor * smoothstep(_InnerRadius - edge, _InnerRadius, radius);
}
