/*
 * Gives the string keys and float codes with which UI code sets up stencil state on a material,
 * plus the names of the mask shaders. Codes are floats because they go in through `SetFloat` next
 * to the ids and masks.
 */
#pragma once

// Stencil property names and the codes the UI shaders read from them.
namespace ui::stencil {

inline constexpr const char* kStencil = "_Stencil";
inline constexpr const char* kStencilComp = "_StencilComp";
inline constexpr const char* kStencilOp = "_StencilOp";
inline constexpr const char* kStencilOpFail = "_StencilOpFail";
inline constexpr const char* kStencilReadMask = "_StencilReadMask";
inline constexpr const char* kStencilWriteMask = "_StencilWriteMask";
inline constexpr const char* kColorMask = "_ColorMask";

// Compare functions.
inline constexpr float kNever = 1.0f;
// Passes where the stored value and the reference agree in the bits of the read mask; other bits
// are ignored.
inline constexpr float kEqual = 3.0f;
inline constexpr float kAlways = 8.0f;
// Operations.
inline constexpr float kKeep = 0.0f;
// Clears the stored bits that the write mask lets through, whatever the reference is.
inline constexpr float kZero = 1.0f;
inline constexpr float kReplace = 2.0f;

inline constexpr const char* kMaskBottomShader = "UI/stencil_mask_bottom";
inline constexpr const char* kMaskBottomClipShader = "UI/stencil_mask_bottom_clip";
inline constexpr const char* kMaskTileShader = "UI/stencil_mask_etc1";
inline constexpr const char* kMaskShader = "UI/stencil_mask";

}  // namespace ui::stencil
