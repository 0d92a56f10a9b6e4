#pragma once

namespace host {

// Registers the asset types this folder loads itself (text, script, template, bundle manifest) and lets
// templates find assets by name: in the content folder first, then in the loaded bundles.
void RegisterAssetTypes();

}  // namespace host
