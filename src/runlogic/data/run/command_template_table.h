#pragma once

#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/run/command_type.h"

namespace pebblor {

class NodeOfferRecord;

/// The title shown for a type of command.
class CommandKindInfo : public Object {
 public:
  std::string id;
  std::string title;
  CommandType type = CommandType::None;
};

/// The content of a map node.
class CommandTemplate : public Object {
 public:
  static Ref<CommandTemplate> CreateBlank();
  /// Tests the comparison in the text, such as `subject:"dice",op:"less",number:6`. An empty text holds.
  bool IsConditionMet() const;

  std::string id;
  std::string kindId;
  CommandType type = CommandType::None;
  ContentCategory category = ContentCategory::None;  ///< Set by the run, as is the attachment.
  Ref<NodeOfferRecord> attachment;
  std::string text;
  int amount = 0;
  std::string target;
  List<std::string> listA;
  List<std::string> listB;
  List<std::string> listC;
  List<std::string> listD;
};

/// The kinds of command, and ready-made contents for map nodes.
class CommandTemplateTable {
 public:
  static void LoadKinds();
  static void LoadTemplates();
  static Ref<CommandKindInfo> GetKindInfo(CommandType type);
  static Ref<CommandTemplate> GetTemplate(std::string_view id);

  static RowMap<CommandKindInfo> kinds;
  static RowMap<CommandTemplate> templates;
};

}  // namespace pebblor
