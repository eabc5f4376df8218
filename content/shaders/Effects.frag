// The main shader. Every effect's strength arrives with the vertices, so effects never split a batch.
const vec3 Ice = vec3(0.55, 0.85, 1.0);
const vec3 Ember = vec3(1.0, 0.42, 0.1);
const vec3 Flame = vec3(1.0, 0.85, 0.3);

float Hash(vec2 cell) {
    vec2 scrambled = fract(cell * vec2(0.3183099, 0.3678794) + vec2(0.71, 0.113)) * 47.0;
    return fract(scrambled.x * scrambled.y * (scrambled.x + scrambled.y));
}

float Noise(vec2 point) {
    vec2 cell = floor(point);
    vec2 weight = smoothstep(0.0, 1.0, point - cell);
    float below = mix(Hash(cell), Hash(cell + vec2(1.0, 0.0)), weight.x);
    float above = mix(Hash(cell + vec2(0.0, 1.0)), Hash(cell + vec2(1.0, 1.0)), weight.x);
    return mix(below, above, weight.y);
}

vec4 Shade() {
    float dissolve = vAmounts.x;
    float freeze = vAmounts.y;
    float burning = vAmounts.z;
    vec4 color = SampleSprite(vUv) * vColor;
    float luminance = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    float noise = Noise(vNoise * 5.0 - vec2(0.0, dissolve > 0.0 ? 0.0 : burning * _Time * 5.0));

    color.rgb = mix(color.rgb, vec3(luminance), vAmounts.w);
    color.rgb = mix(color.rgb, Ice * min(luminance * 1.3 + 0.15 * color.a, color.a), freeze * 0.85);
    color.rgb = mix(color.rgb, mix(Ember, Flame, noise) * min(luminance * 2.0, color.a), burning * 0.7);
    color.rgb = mix(color.rgb, vBlend.rgb * color.a, vBlend.a);
    color.rgb = min(color.rgb + vAdd.rgb * vAdd.a * color.a, color.a);
    color.rgb = mix(color.rgb, vBlink.rgb * color.a, vBlink.a);

    // The threshold starts below the lowest noise by the width of the glowing rim and ends at the highest.
    float remaining = noise - mix(-0.16, 1.0, dissolve);
    color.rgb = mix(Ember * color.a, color.rgb, smoothstep(0.08, 0.16, remaining));
    return color * smoothstep(0.0, 0.04, remaining);
}
