/*
 * Keeps a table of shader variants by name, which Define fills and the two lookups read.
 */
#include "engine/graphics/shader_variant.h"

#include "engine/core/ordered_map.h"
#include "engine/core/reset.h"

namespace pebblor {
namespace {

Resettable<OrderedMap<std::string, Ref<ShaderVariant>>> variants;

}  // namespace

void ShaderVariant::Define(std::string_view name, std::string file, List<std::string> macros,
                           List<ShaderProperty> properties) {
  const auto variant = New<ShaderVariant>();
  variant->file = std::move(file);
  variant->macros = std::move(macros);
  variant->properties = std::move(properties);
  // The variant enters the table only once it is filled in.
  variants->Set(name, variant);
}

Ref<ShaderVariant> ShaderVariant::Find(std::string_view name) { return variants->Get(name); }

List<ShaderProperty> ShaderVariant::PropertiesOf(std::string_view name) {
  const auto variant = Find(name);
  // An unknown name gives an empty list, so callers need not check for null.
  return variant ? variant->properties : List<ShaderProperty>();
}

}  // namespace pebblor
