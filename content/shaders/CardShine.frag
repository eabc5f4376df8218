// A band of light that sweeps slantwise across the picture once every _Period seconds, _Strength bright at its middle.
uniform float _Period;
uniform float _Strength;

vec4 Shade() {
    vec4 color = SampleSprite(vUv) * vColor;
    float sweep = fract(_Time / max(_Period, 0.1)) * 2.4 - 0.7;
    float band = 1.0 - smoothstep(0.0, 0.14, abs(vUv.x + vUv.y * 0.5 - sweep));
    color.rgb = min(color.rgb + vec3(band * _Strength) * color.a, vec3(color.a));
    return color;
}
