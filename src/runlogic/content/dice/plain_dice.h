#pragma once

#include "runlogic/board/die/die.h"
#include "runlogic/board/die/die_factory.h"

// The kinds without a trait: they differ from each other only by their faces.

namespace pebblor {

class DieKind005 final : public Die {};
class DieKind007 final : public Die {};
class DieKind008 final : public Die {};
class DieKind009 final : public Die {};
class DieKind010 final : public Die {};
class DieKind077 final : public Die {};
class DieKind080 final : public Die {};
class DieKind101 final : public Die {};
class DieKind103 final : public Die {};
class DieKind105 final : public Die {};
class DieKind106 final : public Die {};

void AddPlainDice(DieTable& table);

}  // namespace pebblor
