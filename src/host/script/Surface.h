#pragma once

#include <string>
#include <vector>

namespace host::script {

// What scripts can reach of one bound class, as its description gives it: the binding describing itself, so
// that the surface can be compared with what content is written against.
enum class MemberKind { Field, Method, Constructor, Enumerator };

struct MemberSurface {
    std::string name;
    MemberKind kind = MemberKind::Method;
    bool isStatic = false;
    int minArgs = 0;  // calls only: the fewest arguments any overload takes (after self)
    int maxArgs = 0;  // the most; kAnyCount for a trailing variable list
    bool readable = false;
    bool writable = false;
};

struct ClassSurface {
    std::string name;                    // the Lua path, "Vossel.Util"
    std::string base;                    // empty for a root class
    std::vector<MemberSurface> members;  // its own, in the order described; inherited ones stay with their class
};

constexpr int kAnyCount = 1 << 20;

// Every class scripts see, in registration order.
std::vector<ClassSurface> DescribeSurface();

const char* KindName(MemberKind kind);

}  // namespace host::script
