/*
 * Holds the GLSL for two programs: one colours lit meshes, the other lays down only their depth.
 * The first's vertex stage works out two finished colours, one for shade and one for sun, and its
 * fragment stage blends them by what the shadow map answers at shadowPoint. SHADOW_TAPS and
 * STRIPES add or remove values passed between those stages, so both must be compiled with the same
 * defines. A model matrix arrives as three rows, each dotted with the position, at the same
 * attribute locations in both programs.
 */
#include "engine/render/world_shaders.h"

namespace merrodale::shaders {

/// All lighting is done per vertex, in display colours. The fragment only chooses between sun and shade. A software
/// rasteriser runs the vertex shader on the thread that issues the draws, so its every operation counts.
const std::string_view kWorldVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndUnlit;
layout(location = 2) in vec4 color;
layout(location = 3) in float stripe;
layout(location = 4) in vec4 matrixX;
layout(location = 5) in vec4 matrixY;
layout(location = 6) in vec4 matrixZ;
layout(location = 7) in vec4 tint;
layout(location = 8) in float sway;

uniform mat4 viewProjection;
uniform mat4 worldToShadow;
uniform float shadowNormalOffset;
uniform vec3 towardsSun;
uniform vec3 halfway;
uniform float time;
uniform vec4 materialColor;
uniform float stripeOffset;
uniform vec3 daylight;
uniform mat3 gradeMatrix;
uniform vec3 gradeOffset;

/// Without centroid, samples outside a thin bevel are given extrapolated colours and sparkle.
centroid out vec4 inShade;
centroid out vec3 inSun;
#if SHADOW_TAPS > 0
out vec3 shadowPoint;
#endif
#ifdef STRIPES
out float stripePhase;
#endif

/// The camera's grade, which is one affine map (see ColorGrade).
vec3 Graded(vec3 rgb) {
    return gradeMatrix * rgb + gradeOffset;
}

/// pow(x, 36.0), in a few products rather than a logarithm and an exponential.
float Power36(float x) {
    float x4 = x * x;
    x4 *= x4;
    float x32 = x4 * x4;
    x32 *= x32;
    x32 *= x32;
    return x32 * x4;
}

void main() {
    vec4 local = vec4(position, 1.0);
    local.x += sway * 0.07 * position.y * sin(time * 14.0 + matrixX.w + matrixZ.w);
    vec3 world = vec3(dot(matrixX, local), dot(matrixY, local), dot(matrixZ, local));
    vec3 n = normalAndUnlit.xyz;
    n = normalize(vec3(dot(matrixX.xyz, n), dot(matrixY.xyz, n), dot(matrixZ.xyz, n)));
    gl_Position = viewProjection * vec4(world, 1.0);

    vec4 albedo = color * tint * materialColor;
    // Plain ambient light would turn yellow to mustard, so the shade is pushed towards the pure hue.
    vec3 hue = albedo.rgb * (1.0 / max(max(albedo.r, albedo.g), max(albedo.b, 0.001)));
    vec3 saturated = mix(albedo.rgb, hue, 0.3);
    vec3 shade = saturated * mix(vec3(0.78, 0.68, 0.70), vec3(0.64, 0.68, 0.86), n.y * 0.5 + 0.5);
    float facing = smoothstep(0.0, 0.8, dot(n, towardsSun));
    float glint = 0.16 * Power36(max(dot(n, halfway), 0.0)) * (1.0 - smoothstep(0.9, 0.99, n.y));
    vec3 sun = mix(shade, albedo.rgb * vec3(1.04, 1.02, 0.98) + glint, facing);

    inShade = vec4(Graded(mix(shade * daylight, albedo.rgb, normalAndUnlit.w)), albedo.a);
    inSun = Graded(mix(sun * daylight, albedo.rgb, normalAndUnlit.w));
#if SHADOW_TAPS > 0
    shadowPoint = (worldToShadow * vec4(world + n * shadowNormalOffset, 1.0)).xyz;
#endif
#ifdef STRIPES
    stripePhase = stripe - stripeOffset;
#endif
}
)";

const std::string_view kWorldFragment = R"(
centroid in vec4 inShade;
centroid in vec3 inSun;
#if SHADOW_TAPS > 0
in vec3 shadowPoint;
uniform sampler2DShadow shadowMap;
uniform float shadowTexel;
#endif
#ifdef STRIPES
in float stripePhase;
#endif
out vec4 fragment;

float Sunlight() {
#if SHADOW_TAPS == 4
    vec3 a = vec3(1.2, 0.45, 0.0) * shadowTexel;
    vec3 b = vec3(-a.y, a.x, 0.0);
    return 0.25 * (texture(shadowMap, shadowPoint + a) + texture(shadowMap, shadowPoint - a) +
                   texture(shadowMap, shadowPoint + b) + texture(shadowMap, shadowPoint - b));
#elif SHADOW_TAPS == 1
    return texture(shadowMap, shadowPoint);
#else
    return 1.0;
#endif
}

void main() {
    fragment = vec4(mix(inShade.rgb, inSun, Sunlight()), inShade.a);
#ifdef STRIPES
    fragment.rgb += 0.13 * smoothstep(0.26, 0.36, abs(fract(stripePhase) - 0.5));
#endif
}
)";

// The position is a vec4 here because GL fills a missing w with 1, which lets each dot product add
// its row's translation. Sway is not applied, so a swaying mesh has the depth of its resting
// shape.
const std::string_view kDepthVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 4) in vec4 matrixX;
layout(location = 5) in vec4 matrixY;
layout(location = 6) in vec4 matrixZ;
uniform mat4 viewProjection;

void main() {
    gl_Position = viewProjection * vec4(dot(matrixX, position), dot(matrixY, position), dot(matrixZ, position), 1.0);
}
)";

// Depth comes from gl_Position without the fragment's help, so there is nothing to compute.
const std::string_view kDepthFragment = "void main() {}\n";

}  // namespace merrodale::shaders
