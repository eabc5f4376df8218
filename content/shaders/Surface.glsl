// Stands in front of every fragment shader, which defines `vec4 Shade()`. All colours are premultiplied.
precision highp float;
precision mediump sampler2DArray;

uniform sampler2DArray uPages;
uniform float _Time;

in vec2 vUv;     // 0..1 across the sprite, from its bottom left
in vec4 vColor;  // tint and light
in vec2 vNoise;  // position relative to the unit, for patterns that travel with it
flat in vec4 vRegion;
flat in vec3 vMode;     // page, repeats, covers what is behind
flat in vec4 vAmounts;  // dissolve, freeze, burning, grey scale
flat in vec4 vBlink;
flat in vec4 vAdd;
flat in vec4 vBlend;

out vec4 fragment;

vec4 SampleSprite(vec2 uv) {
    vec2 inside = vMode.y > 0.5 ? fract(uv) : clamp(uv, 0.0, 1.0);
    return textureLod(uPages, vec3(mix(vRegion.xy, vRegion.zw, inside), vMode.x), 0.0);
}

vec4 Shade();

void main() {
    vec4 color = Shade();
#ifdef MASK
    if (color.a < 0.5) {
        discard;
    }
#endif
    fragment = vec4(color.rgb, color.a * vMode.z);
}
