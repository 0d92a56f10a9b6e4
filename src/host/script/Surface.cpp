/*
 * Turns the registered class descriptions into a plain listing of what scripts can reach.
 * DescribeSurface walks the registry, drops the classes hidden from scripts and hands the others
 * to Describe, which flattens properties, methods, the constructor and enum values into one member
 * list. The listing is built afresh on every call, so it shows the registry as it stands at that
 * moment.
 */
#include "host/script/Surface.h"

#include "host/graph/ClassInfo.h"

#include <algorithm>

namespace host::script {

namespace {

// Merges the overloads into one range, which can span counts that no overload takes: overloads of
// 1 to 2 and 4 to 4 arguments give 1 to 4.
MemberSurface Call(const MethodInfo& method, MemberKind kind) {
    MemberSurface m;
    m.name = method.name;
    m.kind = kind;
    m.isStatic = method.isStatic;
    m.minArgs = kAnyCount;
    for (const Overload& overload : method.overloads) {
        m.minArgs = std::min(m.minArgs, overload.minArgs);
        m.maxArgs = std::max(m.maxArgs, std::min(overload.maxArgs, kAnyCount));
    }
    return m;
}

ClassSurface Describe(const ClassInfo& type) {
    ClassSurface c;
    c.name = type.name();
    c.base = type.base() ? type.base()->name() : "";
    for (const PropertyInfo& p : type.properties()) {
        MemberSurface m;
        m.name = p.name;
        m.kind = MemberKind::Field;
        m.isStatic = p.isStatic;
        // Access follows from which accessors exist: a property without a setter is read-only.
        m.readable = p.get != nullptr;
        m.writable = p.set != nullptr;
        c.members.push_back(m);
    }
    for (const MethodInfo& method : type.methods()) {
        c.members.push_back(Call(method, MemberKind::Method));
    }
    if (const MethodInfo* constructor = type.constructor()) {
        c.members.push_back(Call(*constructor, MemberKind::Constructor));
    }
    for (const auto& [name, value] : type.enumValues()) {
        MemberSurface m;
        m.name = name;
        m.kind = MemberKind::Enumerator;
        m.isStatic = true;
        m.readable = true;
        c.members.push_back(m);
    }
    return c;
}

}  // namespace

std::vector<ClassSurface> DescribeSurface() {
    std::vector<ClassSurface> classes;
    for (const ClassInfo* type : ClassRegistry::Instance().all()) {
        if (type->scriptVisible()) {
            classes.push_back(Describe(*type));
        }
    }
    return classes;
}

const char* KindName(MemberKind kind) {
    switch (kind) {
        case MemberKind::Field:
            return "field";
        case MemberKind::Method:
            return "method";
        case MemberKind::Constructor:
            return "new";
        case MemberKind::Enumerator:
            return "enum";
    }
    return "?";
}

}  // namespace host::script
