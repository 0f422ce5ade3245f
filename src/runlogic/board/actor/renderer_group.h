#pragma once

#include <string>

#include "engine/core/color.h"
#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"

namespace pebblor {

class Material;
class Renderer;
class Texture;

/// Drives the material of one renderer, and cross-fades when its texture is swapped.
class MaterialController : public CachedBehaviour {
 public:
  /// The tag of every coroutine that fades a material.
  static constexpr const char* kFadeTag = "MaterialFade";

  Ref<Material> GetMaterial();
  Ref<Texture> GetFaceTexture();
  Ref<Texture> GetPreviousTexture();
  void SetPreviousTexture(Ref<Texture> texture);
  float GetBlend();
  void SetBlend(float blend);
  float GetBrightness();
  void SetBrightness(float brightness);
  /// Fades from the old texture when the new one has another name.
  void SwapFaceTexture(Ref<Texture> texture);
  void StartBlendFade();

  Ref<Renderer> targetRenderer;

 private:
  FloatCoroutine BlendFadeRoutine();

  Ref<Material> material;
  CoroutineHandle fadeHandle;
};

/// Applies one change to several materials: the six faces of a model.
class RendererGroup : public CachedBehaviour {
 public:
  void SetRenderersEnabled(bool value);
  void SetBlend(float blend);
  void SetBrightness(float brightness);
  void SetFloat(const std::string& property, float value);
  /// Controllers beyond the end of the list keep their tint.
  void SetTints(const List<Color>& tints);

  List<Ref<MaterialController>> controllers;
};

/// Marker objects that stand for the numbers from 1 up.
class ObjectGroup : public CachedBehaviour {
 public:
  void HideAll();
  void ShowOnly(const List<int>& numbers);

  List<Ref<GameObject>> objects;
};

}  // namespace pebblor
