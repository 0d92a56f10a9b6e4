// The script surface as content is written against it (surface.txt, one line a member, grouped by class),
// compared both ways with what the binding of the shipped client describes: a listed member the binding lacks
// fails, and so does a member the binding adds to a listed class, unless the table marks it as our own.

#include "app/Client.h"
#include "host/script/Surface.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace app {
namespace {

using host::script::ClassSurface;
using host::script::MemberKind;
using host::script::MemberSurface;

// One member as the table writes it: "name kind [static] [args] [own]".
struct Entry {
    std::string kind;
    bool isStatic = false;
    std::string args;  // "" for fields and enumerators, else "2", "1-3" or "2+"
    bool own = false;
    int line = 0;
    bool operator==(const Entry& o) const { return kind == o.kind && isStatic == o.isStatic && args == o.args; }
};

// A member's key: its name, and "static" for a static one (a class may have both forms of one name).
std::string Key(const std::string& name, bool isStatic) {
    return isStatic ? name + " static" : name;
}

struct TableClass {
    std::string base;
    std::map<std::string, Entry> members;  // by Key
    int line = 0;
};

struct Table {
    std::map<std::string, TableClass> classes;
    std::set<std::string> outside;  // the host's own classes and those of the puzzle, which the table leaves out
    std::vector<std::string> errors;
};

std::string Args(const MemberSurface& m) {
    if (m.kind == MemberKind::Field || m.kind == MemberKind::Enumerator) {
        return "";
    }
    if (m.maxArgs >= host::script::kAnyCount) {
        return fmt::format("{}+", m.minArgs);
    }
    return m.minArgs == m.maxArgs ? fmt::format("{}", m.minArgs) : fmt::format("{}-{}", m.minArgs, m.maxArgs);
}

Entry EntryOf(const MemberSurface& m) {
    Entry e;
    e.kind = host::script::KindName(m.kind);
    e.isStatic = m.isStatic && m.kind != MemberKind::Constructor && m.kind != MemberKind::Enumerator;
    e.args = Args(m);
    return e;
}

std::string Line(const std::string& name, const Entry& e) {
    std::string out = fmt::format("    {} {}", name, e.kind);
    if (e.isStatic) {
        out += " static";
    }
    if (!e.args.empty()) {
        out += " " + e.args;
    }
    return out;
}

bool IsArgs(const std::string& word) {
    return !word.empty() && std::isdigit(static_cast<unsigned char>(word[0]));
}

Table ReadTable(const std::string& path) {
    Table table;
    std::ifstream in(path);
    if (!in) {
        table.errors.push_back("cannot read " + path);
        return table;
    }
    std::string text;
    TableClass* current = nullptr;
    for (int number = 1; std::getline(in, text); ++number) {
        text = text.substr(0, text.find('#'));
        std::istringstream words(text);
        std::vector<std::string> w;
        for (std::string word; words >> word;) {
            w.push_back(word);
        }
        if (w.empty()) {
            continue;
        }
        const auto bad = [&] { table.errors.push_back(fmt::format("surface.txt:{}: cannot read '{}'", number, text)); };
        if (w[0] == "outside") {
            table.outside.insert(w.begin() + 1, w.end());
            current = nullptr;
        } else if (w[0] == "class" && (w.size() == 2 || (w.size() == 4 && w[2] == ":"))) {
            current = &table.classes[w[1]];
            current->base = w.size() == 4 ? w[3] : "";
            current->line = number;
        } else if (current && w.size() >= 2) {
            Entry e;
            e.kind = w[1];
            e.line = number;
            for (size_t i = 2; i < w.size(); ++i) {
                if (w[i] == "static") {
                    e.isStatic = true;
                } else if (w[i] == "own") {
                    e.own = true;
                } else if (IsArgs(w[i])) {
                    e.args = w[i];
                } else {
                    bad();
                }
            }
            if (!current->members.emplace(Key(w[0], e.isStatic), e).second) {
                table.errors.push_back(fmt::format("surface.txt:{}: {} is listed twice", number, w[0]));
            }
        } else {
            bad();
        }
    }
    return table;
}

class SurfaceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Client::RegisterClasses(); }
};

TEST_F(SurfaceTest, TheBindingIsTheListedSurfaceBothWays) {
    Table table = ReadTable(VOSSEL_SURFACE_TABLE);
    std::vector<std::string> problems = table.errors;
    std::set<std::string> bound;
    for (const ClassSurface& c : host::script::DescribeSurface()) {
        bound.insert(c.name);
        const auto listed = table.classes.find(c.name);
        if (listed == table.classes.end()) {
            if (!table.outside.contains(c.name)) {
                problems.push_back(fmt::format("class {} is bound but neither listed nor outside", c.name));
            }
            continue;
        }
        if (table.outside.contains(c.name)) {
            problems.push_back(fmt::format("class {} is both listed and outside", c.name));
        }
        if (listed->second.base != c.base) {
            problems.push_back(
                fmt::format("class {} extends '{}', listed as '{}'", c.name, c.base, listed->second.base));
        }
        std::map<std::string, Entry> expected = listed->second.members;
        for (const MemberSurface& m : c.members) {
            const Entry got = EntryOf(m);
            const auto it = expected.find(Key(m.name, got.isStatic));
            if (it == expected.end()) {
                problems.push_back(fmt::format("{}: bound, not listed:{}", c.name, Line(m.name, got)));
                continue;
            }
            if (!(it->second == got)) {
                problems.push_back(fmt::format("{}: line {} gives{}, bound as{}", c.name, it->second.line,
                                               Line(m.name, it->second), Line(m.name, got)));
            }
            expected.erase(it);
        }
        for (const auto& [key, e] : expected) {
            const std::string name = key.substr(0, key.find(' '));
            problems.push_back(fmt::format("{}: listed at line {}, not bound:{}", c.name, e.line, Line(name, e)));
        }
    }
    for (const auto& [name, c] : table.classes) {
        if (!bound.contains(name)) {
            problems.push_back(fmt::format("class {} (line {}) is listed but not bound", name, c.line));
        }
    }
    for (const std::string& name : table.outside) {
        if (!bound.contains(name)) {
            problems.push_back(fmt::format("outside class {} is not bound", name));
        }
    }
    std::string report;
    for (const std::string& p : problems) {
        report += p + "\n";
    }
    EXPECT_TRUE(problems.empty()) << problems.size() << " differences:\n" << report;
}

}  // namespace
}  // namespace app
