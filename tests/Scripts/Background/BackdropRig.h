/*
 * Builds the backdrop part of a world scene as a JSON array, which tests hand to
 * SceneManager::Instantiate one element at a time. Objects are wired by path: "." is the object
 * itself, "./Front" a child of it, and a bare name such as "WeatherFilter" another object of the
 * scene. Renaming or moving an object therefore means changing the paths that lead to it, both in
 * these fields and in the tests that look objects up by name.
 */
#pragma once
// The world-scene objects of the backdrop, in scene-file form: what the world scene holds for
// the backdrop, its light and the camera that looks at it.
#include <nlohmann/json.hpp>

namespace zeve::test {

// Parses the text anew on each call, so a caller may alter its copy; malformed text throws.
// Element order matters, as one test takes index 2 for Background. The four light colours follow
// the periods Dawn, Day, Dusk, Night, and Day is white, which changes nothing under Multiply.
// Transition sprites sit one order above their base picture and start with alpha 0. Rain and snow
// start inactive, and their rate times longest lifetime stays below maxParticles: 160 x 2.2 = 352
// of 400, and 30 x 15 = 450 of 500.
inline nlohmann::json BackdropRig() {
  return nlohmann::json::parse(R"([
  {"name": "LocationManager", "components": [
    {"type": "LocationManager", "fields": {"currentLocation": "Hillside"}}]},
  {"name": "LightManager", "components": [
    {"type": "LightManager", "fields": {
      "weatherColorList": ["#FFECE4", "#FFFFFF", "#FFDCCB", "#AEB8E6"],
      "weatherSpriteRenderer": "WeatherFilter", "fadeDuration": 1}}]},
  {"name": "Background", "components": [
    {"type": "BackgroundManager", "fields": {
      "frontTransform": "./Front", "rearTransform": "./Rear",
      "frontSpriteRenderer": "./Front", "rearSpriteRenderer": "./Rear",
      "frontTransitionSpriteRenderer": "./Front/FrontTransition",
      "rearTransitionSpriteRenderer": "./Rear/RearTransition",
      "backgroundAnimation": ".", "rainEffect": "./Weather/Rain", "snowEffect": "./Weather/Snow",
      "weatherEffect": "./Weather", "leftExpansionSign": "./LeftExpansionSign",
      "rightExpansionSign": "./RightExpansionSign", "rightMoreLand1": "./RightMoreLand1",
      "rightMoreLand2": "./RightMoreLand2", "leftMoreLand": "./LeftMoreLand",
      "currentSeason": "Summer", "currentTimePeriod": "Day"}},
    {"type": "BackgroundAnimationManager", "fields": {"clipPlayer": ".", "changeBackground": "Background/Change"}},
    {"type": "ClipPlayer", "fields": {"playOnEnable": false}}],
   "children": [
    {"name": "Rear", "position": [0, 3, 0], "components": [
      {"type": "SpriteRenderer", "fields": {"sortingLayerName": "BackgroundRear"}}],
     "children": [{"name": "RearTransition", "components": [
      {"type": "SpriteRenderer", "fields": {"sortingLayerName": "BackgroundRear", "sortingOrder": 1, "color": [1, 1, 1, 0]}}]}]},
    {"name": "Front", "position": [0, -4, 0], "components": [
      {"type": "SpriteRenderer", "fields": {"sortingLayerName": "BackgroundFront"}}],
     "children": [{"name": "FrontTransition", "components": [
      {"type": "SpriteRenderer", "fields": {"sortingLayerName": "BackgroundFront", "sortingOrder": 1, "color": [1, 1, 1, 0]}}]}]},
    {"name": "Weather", "children": [
      {"name": "Rain", "active": false, "position": [0, 8, 0], "components": [
        {"type": "ParticleSystem", "fields": {
          "sprite": "Background/Weather/raindrop.svg", "looping": true, "prewarm": true, "duration": 2,
          "emissionRate": 160, "maxParticles": 400, "startLifetime": [1.9, 2.2], "startSpeed": [8, 9.5],
          "startSize": [0.8, 1.1], "startRotation": -8, "direction": -98, "spread": 2, "shape": "Box",
          "shapeBox": [44, 0.5], "startColor": [1, 1, 1, 0.55], "worldSpace": false,
          "sortingLayerName": "BackgroundWeather"}}]},
      {"name": "Snow", "active": false, "position": [0, 8, 0], "components": [
        {"type": "ParticleSystem", "fields": {
          "sprite": "Background/Weather/snowflake.svg", "looping": true, "prewarm": true, "duration": 14,
          "emissionRate": 30, "maxParticles": 500, "startLifetime": [13, 15], "startSpeed": [0.8, 1.3],
          "startSize": [0.6, 1.3], "direction": -90, "spread": 25, "spin": 40, "shape": "Box",
          "shapeBox": [44, 0.5], "startColor": [1, 1, 1, 0.9], "worldSpace": false,
          "sortingLayerName": "BackgroundWeather"}}]}]},
    {"name": "RightMoreLand1", "position": [7.2, -0.17, 0], "components": [
      {"type": "SpriteRenderer", "fields": {"sortingLayerName": "BackgroundLand"}}]},
    {"name": "RightMoreLand2", "position": [12, -0.17, 0], "components": [
      {"type": "SpriteRenderer", "fields": {"sortingLayerName": "BackgroundLand"}}]},
    {"name": "LeftMoreLand", "position": [-7.2, -0.17, 0], "components": [
      {"type": "SpriteRenderer", "fields": {"sortingLayerName": "BackgroundLand", "flipX": true}}]},
    {"name": "LeftExpansionSign", "position": [-5, 0.4, 0], "components": [
      {"type": "ExpansionSign", "fields": {"button": "."}}, {"type": "CustomButton"}]},
    {"name": "RightExpansionSign", "position": [5, 0.4, 0], "components": [
      {"type": "ExpansionSign", "fields": {"button": "."}}, {"type": "CustomButton"}]}]},
  {"name": "WeatherFilter", "scale": [400, 100, 1], "components": [
    {"type": "SpriteRenderer", "fields": {"sprite": "Light/WeatherFilter.svg", "sortingLayerName": "WeatherFilter",
                                          "blendMode": "Multiply"}}]},
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1.5, -10], "components": [
    {"type": "Camera", "fields": {"orthographicSize": 5.4, "backgroundColor": "#1E2430"}}]}
])");
}

}  // namespace zeve::test
