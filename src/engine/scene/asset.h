#pragma once

#include <string>
#include <utility>

#include "engine/core/ref.h"

namespace pebblor {

/// Named content that belongs to no scene and lives as long as something refers to it.
class Asset : public Object {
 public:
  Asset() = default;
  explicit Asset(std::string name) : name(std::move(name)) {}

  std::string name;
};

/// The contents of a text file.
class TextAsset final : public Asset {
 public:
  TextAsset(std::string name, std::string text) : Asset(std::move(name)), text(std::move(text)) {}

  std::string text;
};

}  // namespace pebblor
