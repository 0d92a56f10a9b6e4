#include "host/core/Error.h"
#include "host/render/Material.h"
#include "host/render/Shader.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

namespace host {
namespace {

class MaterialTest : public vossel::testing::HostTest {};

TEST_F(MaterialTest, SharedByReferenceCopiedOnRequestAndKeptAcrossShaders) {
    auto shared = Material::Create("UI/Default");
    auto sameUser = shared;
    shared->SetStencil(1, 3, 0, 2, 1, 1);
    EXPECT_FLOAT_EQ(sameUser->GetFloat("_StencilOpFail"), 2);
    Material copy(*shared);
    copy.SetFloat("_Stencil", 7);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Stencil"), 1);
    auto other =
        Shader::FromText("Tests/Other", "#pragma default _ColorMask 0\n#pragma vertex\nv\n#pragma fragment\nf\n");
    ASSERT_TRUE(other);
    Shader::Add(other);
    shared->setShader(Shader::Find("Tests/Other"));
    EXPECT_FLOAT_EQ(shared->GetFloat("_StencilComp"), 3);   // properties stay with the material
    EXPECT_FLOAT_EQ(shared->FloatOr("_ColorMask", 15), 0);  // the shader's default shows through
    shared->SetFloat("_ColorMask", 15);
    EXPECT_FLOAT_EQ(shared->FloatOr("_ColorMask", 15), 15);
    shared->SetVectorArray("_Points", {glm::vec4(1), glm::vec4(2)});
    EXPECT_EQ(shared->GetVectorArray("_Points").size(), 2u);
    EXPECT_THROW(shared->SetVectorArray("_Many", std::vector<glm::vec4>(Material::kMaxArrayLength + 1)), Error);
}

TEST_F(MaterialTest, UnknownOrBrokenShadersLogAndFallBack) {
    ExpectError("unknown shader 'UI/NoSuch'");
    ExpectError("lacks a fragment stage");
    EXPECT_EQ(Shader::Find("UI/NoSuch"), Shader::Default());
    EXPECT_EQ(Shader::FromText("Tests/Broken", "#pragma vertex\nvoid main() {}\n"), nullptr);
}

}  // namespace
}  // namespace host
