/*
 * Checks how materials hold their values, what becomes of unknown or incomplete shaders, and how a
 * JSON description turns into a material. Values are looked up in the material first and then in
 * its shader's defaults, so they outlive a change of shader. Shaders are found by name in a shared
 * registry, and textures named in a description come from the installed AssetLookup.
 */
#include "host/assets/AssetTypes.h"
#include "host/core/Error.h"
#include "host/graph/Asset.h"
#include "host/render/Material.h"
#include "host/render/Register.h"
#include "host/render/Shader.h"
#include "host/render/Texture.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

namespace host {
namespace {

class MaterialTest : public vossel::testing::HostTest {};

TEST_F(MaterialTest, SharedByReferenceCopiedOnRequestAndKeptAcrossShaders) {
    auto shared = Material::Create("UI/Default");
    // Copies the pointer, so both names stand for one material, unlike the copy constructor used
    // below.
    auto sameUser = shared;
    // The checks read these back by property name: 1 as _Stencil, 3 as _StencilComp and 2 as
    // _StencilOpFail.
    shared->SetStencil(1, 3, 0, 2, 1, 1);
    EXPECT_FLOAT_EQ(sameUser->GetFloat("_StencilOpFail"), 2);
    Material copy(*shared);
    copy.SetFloat("_Stencil", 7);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Stencil"), 1);
    auto other =
        Shader::FromText("Tests/Other", "#pragma default _ColorMask 0\n#pragma vertex\nv\n#pragma fragment\nf\n");
    ASSERT_TRUE(other);
    // Find knows a shader by name once it has been added; parsing the text alone does not enter
    // it.
    Shader::Add(other);
    shared->setShader(Shader::Find("Tests/Other"));
    EXPECT_FLOAT_EQ(shared->GetFloat("_StencilComp"), 3);   // properties stay with the material
    EXPECT_FLOAT_EQ(shared->FloatOr("_ColorMask", 15), 0);  // the shader's default shows through
    shared->SetFloat("_ColorMask", 15);
    // The material's own value now wins over the shader's default of 0.
    EXPECT_FLOAT_EQ(shared->FloatOr("_ColorMask", 15), 15);
    shared->SetVectorArray("_Points", {glm::vec4(1), glm::vec4(2)});
    EXPECT_EQ(shared->GetVectorArray("_Points").size(), 2u);
    // One entry over the limit throws instead of being cut to fit.
    EXPECT_THROW(shared->SetVectorArray("_Many", std::vector<glm::vec4>(Material::kMaxArrayLength + 1)), Error);
}

TEST_F(MaterialTest, UnknownOrBrokenShadersLogAndFallBack) {
    // Expected errors are announced before the calls that log them.
    ExpectError("unknown shader 'UI/NoSuch'");
    ExpectError("lacks a fragment stage");
    // An unknown name still yields a usable shader, the default one, while text that cannot make a
    // shader yields null.
    EXPECT_EQ(Shader::Find("UI/NoSuch"), Shader::Default());
    EXPECT_EQ(Shader::FromText("Tests/Broken", "#pragma vertex\nvoid main() {}\n"), nullptr);
}

TEST_F(MaterialTest, ADescriptionGivesShaderTexturesAndValues) {
    RegisterRenderClasses();
    auto sheet = std::make_shared<Texture>(4, 4);
    // Answers for one type and one path and gives null otherwise, which the broken description
    // naming art/none relies on. It refers to the local sheet, so it has to be taken out again
    // before the test returns.
    AssetLookup::Install([&](std::type_index type, std::string_view path) -> std::shared_ptr<Asset> {
        return type == typeid(Texture) && path == "art/sheet" ? sheet : nullptr;
    });
    // The type is chosen by the file name alone; no such file is read, as decode supplies the
    // bytes.
    const AssetType* type = AssetTypes::ForFile("materials/m.mat.json");
    ASSERT_TRUE(type);
    auto decode = [&](std::string_view json) {
        // A view of the text's own bytes, which stay valid for the length of the call.
        const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(json.data()), json.size());
        return std::dynamic_pointer_cast<Material>(
            type->load(AssetData{"materials/m", "materials/m.mat.json", bytes, {}}));
    };
    auto made = decode(R"({"shader": "UI/Default", "textures": {"_EmojiTex": "art/sheet"},
                           "floats": {"_Stencil": 2}, "vectors": {"_Origin": [1, 2, 3, 4]}})");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->shader(), Shader::Find("UI/Default"));
    EXPECT_EQ(made->GetTexture("_EmojiTex"), sheet);
    EXPECT_FLOAT_EQ(made->GetFloat("_Stencil"), 2);
    EXPECT_EQ(made->GetVector("_Origin"), glm::vec4(1, 2, 3, 4));
    // The name is the asset's path without the file ending.
    EXPECT_EQ(made->name(), "materials/m");
    // In turn: no shader, a texture the lookup does not have, a vector with two numbers instead of
    // four, a string for a float, and text that is not JSON. Each throws, so no half-filled
    // material gets out.
    for (const char* broken : {R"({"textures": {}})", R"({"shader": "UI/Default", "textures": {"_T": "art/none"}})",
                               R"({"shader": "UI/Default", "vectors": {"_V": [1, 2]}})",
                               R"({"shader": "UI/Default", "floats": {"_F": "x"}})", "not json"}) {
        EXPECT_THROW(decode(broken), Error) << broken;
    }
    AssetLookup::Install(nullptr);
}

}  // namespace
}  // namespace host
