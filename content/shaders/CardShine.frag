// A band of light that sweeps slantwise across the picture once every _Period seconds, _Strength bright at its middle.
// The band follows the picture's own shape, so it also lights a picture that is tinted fully transparent.
uniform float _Period;
uniform float _Strength;

vec4 Shade() {
    vec4 sampled = SampleSprite(vUv);
    vec4 color = sampled * vColor;
    float sweep = fract(_Time / max(_Period, 0.1)) * 2.4 - 0.7;
    float band = 1.0 - smoothstep(0.0, 0.14, abs(vUv.x + vUv.y * 0.5 - sweep));
    color.rgb = min(color.rgb + vec3(band * _Strength * sampled.a), vec3(1.0));
    return color;
}
