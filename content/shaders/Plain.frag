// The main shader for batches in which nothing has an effect.
vec4 Shade() {
    return SampleSprite(vUv) * vColor;
}
