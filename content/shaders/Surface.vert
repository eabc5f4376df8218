// The one vertex shader. Its inputs mirror GpuVertex.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aRegion;
layout(location = 4) in vec4 aMode;
layout(location = 5) in vec4 aAmounts;
layout(location = 6) in vec4 aBlink;
layout(location = 7) in vec4 aAdd;
layout(location = 8) in vec4 aBlend;
layout(location = 9) in vec2 aNoiseOrigin;

uniform mat4 uViewProjection;
uniform vec3 uLight;

out vec2 vUv;
out vec4 vColor;
out vec2 vNoise;
flat out vec4 vRegion;
flat out vec3 vMode;
flat out vec4 vAmounts;
flat out vec4 vBlink;
flat out vec4 vAdd;
flat out vec4 vBlend;

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = vec4(aColor.rgb * mix(vec3(1.0), uLight, aMode.w) * aColor.a, aColor.a);
    // Height counts as well, for sprites that stand upright under a tilted camera.
    vNoise = vec2(aPosition.x, aPosition.y - aPosition.z) - aNoiseOrigin;
    vRegion = aRegion;
    vMode = vec3(floor(aMode.x * 255.0 + 0.5), aMode.y, 1.0 - aMode.z);
    vAmounts = aAmounts;
    vBlink = aBlink;
    vAdd = aAdd;
    vBlend = aBlend;
}
