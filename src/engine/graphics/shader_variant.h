#pragma once

#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/ref.h"

namespace pebblor {

enum class ShaderPropertyKind { Color = 0, Vector = 1, Float = 2, Range = 3, Texture = 4 };

struct ShaderProperty {
  std::string name;
  ShaderPropertyKind kind = ShaderPropertyKind::Float;
};

/// A shader file compiled with certain macros, under a name of its own, and the properties that it then answers to.
/// It serves tools that list a material's properties; an ordinary material just names a file.
class ShaderVariant final : public Object {
 public:
  static void Define(std::string_view name, std::string file, List<std::string> macros,
                     List<ShaderProperty> properties);
  /// Nothing for a name that is not a variant's.
  static Ref<ShaderVariant> Find(std::string_view name);
  static List<ShaderProperty> PropertiesOf(std::string_view name);

  std::string file;
  List<std::string> macros;
  List<ShaderProperty> properties;
};

}  // namespace pebblor
