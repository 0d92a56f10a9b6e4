#pragma once

#include "host/script/Function.h"

#include <utility>
#include <vector>

namespace host::script {

// Every key and value of a script table, in the script state's own order (none for an empty handle or a value
// that is no table). Each converts on its own (`As`), so that one bad value fails alone.
std::vector<std::pair<Handle, Handle>> EntriesOf(const Table& table);

}  // namespace host::script
