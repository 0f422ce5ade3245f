#pragma once

#include <string_view>

namespace pebblor {

/// Per table, what a test's record holds in the columns that it leaves out, so that a test writes only the columns it
/// is about. A shipped record writes every column.
inline constexpr std::string_view kLeftOutColumns = R"json(
{
"cell_effects":{"title":{},"description":{}},
"challenges":{"name":{"calc":{"str":""}},"description":{},"goal":{"rel":[]},"goalValue":{"calc":null},"effects":{"rel":[]},"wins":{"is":false},"automatic":{"is":false},"stays":{"is":false},"repeats":{"is":false},"grouped":{"is":false},"marksOthers":{"is":false},"resets":{"is":false},"fleeting":{"is":false},"advancesAll":{"is":false},"advancesNeighbours":{"is":false},"condition":{},"actions":{},"title":{}},
"character_offer_rules":{"include":{"is":true},"runLevel":{"num":null},"difficulty":{"num":null},"wins":{"num":null},"winsRule":{},"contentLevel":{"num":null},"condition":{},"repeatable":{"is":false},"reviewed":{"is":false}},
"character_offers":{"include":{"is":true},"text":{},"deals":{"rel":[]},"flag":{"is":false}},
"character_sets":{"offers":{"rel":[]}},
"characters":{"include":{"is":true},"description":{}},
"codex":{"place":{"rel":[]}},
"consumable_pool":{"title":{},"description":{},"value":{"num":0},"kind":{"opt":{"name":"Common"}}},
"consumables":{"title":{},"description":{}},
"deals":{"kind":{"opt":null},"effects":{"rel":[]},"actions":{},"condition":{}},
"dialogues":{"condition":{}},
"dice":{"set":{"opt":{"id":"main"}},"include":{"is":true},"class":{"opt":null},"tier":{"opt":{"name":"0"}},"item":{"opt":null},"trait":{"rel":[]},"upgrades":{"rel":[]},"subtitle":{},"description":{},"extraText":{},"special":{"is":false},"hidden":{"is":false},"place":{"rel":[]},"unlock":{"rel":[]},"key":{}},
"die_faces":{"description":{},"icon":{},"linked":{"rel":[]},"uncounted":{"is":false},"firstThrow":{"is":false},"lastThrow":{"is":false}},
"die_links":{"params":{},"condition":{}},
"die_remarks":{"die":{}},
"die_traits":{"title":{},"description":{},"firstThrow":{"calc":{"is":false}},"lastThrow":{"calc":{"is":false}},"flagA":{"is":false},"flagB":{"is":false}},
"die_upgrades":{"include":{"is":true},"trait":{"rel":[]}},
"effect_entries":{"params":{},"title":{}},
"encounter_groups":{"include":{"is":true}},
"encounters":{"include":{"is":true},"ready":{"is":true},"level":{"num":null},"title":{},"text":{},"left":{"rel":[]},"middle":{"rel":[]},"right":{"rel":[]},"effects":{"rel":[]},"statuses":{"rel":[]},"dieLinks":{"rel":[]},"modifierLinks":{"rel":[]},"groups":{"rel":[]},"amount":{"num":null},"flag":{"is":false}},
"gear":{"include":{"is":true},"ready":{"is":true},"released":{"is":true},"description":{},"extraText":{},"price":{"num":null},"unlockState":{"opt":{"name":"1"}},"notInPool":{"is":false},"restricted":{"is":false},"unlockable":{"is":false},"bonus":{"is":false},"firstThrow":{"is":false},"lastThrow":{"is":false},"reviewed":{"is":false},"icon":{}},
"goals":{"pattern":{},"item":{"opt":null},"target":{"num":null},"drawValue":{"num":null},"steps":{"num":null}},
"info_cards":{"title":{},"description":{},"count":{"num":null}},
"keywords":{"include":{"is":true},"description":{},"extraText":{},"category":{"opt":null},"nested":{"rel":[]},"listed":{"is":true},"hidden":{"is":false},"flag":{"is":false}},
"milestones":{"include":{"is":true},"kind":{"opt":{"name":"Content"}},"level":{"num":null},"order":{"num":null},"title":{"calc":{"str":""}},"requirement":{"opt":{"name":"Win"}},"category":{"opt":null},"gear":{"rel":[]},"perks":{"rel":[]},"places":{"rel":[]},"unlocks":{"rel":[]},"tier":{"num":null},"actions":{},"group":{"num":null},"shown":{"is":true},"listed":{"is":true},"marked":{"is":false},"flag":{"is":false},"value":{"num":null}},
"modifier_links":{"condition":{}},
"modifiers":{"include":{"is":true},"retired":{"is":false},"ready":{"is":true},"key":{},"description":{},"extraText":{},"goal":{"rel":[]},"effects":{"rel":[]},"value":{"num":1},"activates":{"is":false},"notInPool":{"is":false},"flagC":{"is":false},"flagD":{"is":false},"flagE":{"is":false},"data":{}},
"path1_links":{"open":{"is":true},"condition":{},"reveals":{"rel":[]}},
"path1_steps":{"title":{},"open":{"is":false},"levelRule":{},"redirectRule":{},"area":{"num":0}},
"path2_links":{"open":{"is":true},"condition":{},"reveals":{"rel":[]}},
"path2_steps":{"title":{},"open":{"is":false},"levelRule":{},"redirectRule":{},"area":{"num":0}},
"path3_links":{"open":{"is":true},"condition":{},"reveals":{"rel":[]}},
"path3_steps":{"title":{},"open":{"is":false},"levelRule":{},"redirectRule":{},"area":{"num":0}},
"path4_links":{"open":{"is":true},"condition":{},"reveals":{"rel":[]}},
"path4_steps":{"title":{},"open":{"is":false},"levelRule":{},"redirectRule":{},"area":{"num":0}},
"perks":{"title":{},"description":{},"cost":{"num":0},"metaCost":{"calc":{"num":0}},"listed":{"is":true},"ready":{"is":true}},
"places":{"kind":{"opt":{"id":"Waypoint"}},"description":{},"class":{"rel":[]},"tiles":{"opts":[]},"tileX":{"calc":{"num":0}},"tileY":{"calc":{"num":0}},"tileStart":{"is":false}},
"relics":{"include":{"is":true},"ready":{"is":true},"title":{},"description":{},"tier":{"opt":{"name":"1"}},"notInPool":{"is":false},"mixedOffer":{"is":false},"data":{},"icon":{}},
"run_event_pools":{"title":{}},
"run_events":{"title":{},"description":{},"detail":{},"result":{},"outcomes":{"rel":[]},"actions":{},"preferred":{"is":false},"startsEncounter":{"is":false},"encounter":{"rel":[]}},
"script_new_run":{"params":{},"tag":{},"before":{},"after":{}},
"script_place_run":{"params":{},"tag":{},"before":{},"after":{}},
"script_scene_tutorial":{"params":{},"tag":{},"before":{},"after":{}},
"script_spare":{"params":{},"tag":{},"before":{},"after":{}},
"script_tutorial_fight":{"params":{},"tag":{},"before":{},"after":{}},
"script_tutorial_run":{"params":{},"tag":{},"before":{},"after":{}},
"stages":{"text":{},"condition":{},"group":{"num":0},"cellEffect":{"rel":[]},"statuses":{"rel":[]}},
"statuses":{"kind":{"opt":null},"icon":{"opt":null},"unique":{"is":false}},
"story_events":{"title":{},"description":{},"result":{},"outcomes":{"rel":[]},"condition":{},"conditionText":{},"requirement":{},"startsEncounter":{"is":false},"encounter":{"rel":[]},"repeatable":{"is":false},"locked":{"is":false},"narrow":{"is":false}},
"story_pools":{"include":{"is":true},"title":{},"text":{},"texts":{"rel":[]},"minLevel":{"num":null},"maxLevel":{"num":null},"groups":{"rel":[]},"condition":{},"excluded":{"is":false},"flag":{"is":false}},
"tagged_titles":{"ready":{"is":true},"params":{}},
"tips":{"order":{"num":0},"context":{},"dismiss":{},"actions":{},"shownByActions":{"is":false},"line":{"rel":[]},"offer":{"rel":[]},"story":{"rel":[]},"encounter":{"rel":[]}},
"titled_kinds":{"text":{}},
"twists":{"title":{},"description":{},"icon":{},"chance":{"num":null},"status":{"rel":[]},"cellEffect":{"rel":[]},"die":{"rel":[]},"effect":{"rel":[]},"params":{},"everyTurn":{"is":false},"condition":{}},
"ui_text_variants":{"whenOn":{"is":false},"whenOff":{"is":false}},
"unlock_groups":{"title":{},"dweller":{"is":false}},
"unlocks":{"title":{},"description":{},"groups":{"rel":[]},"dweller":{"rel":[]}}
}
)json";

}  // namespace pebblor
