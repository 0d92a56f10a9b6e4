/*
 * Exercises the binding between C++ classes and Lua by describing a few small classes, running
 * script snippets against them and checking the outcome in C++. The fixture describes the classes
 * once per process, gives each test a new Lua state and drops that state before the host is torn
 * down. A typical test builds game objects, runs a script that finds them by name, and reads back
 * the globals the script left behind. Results must therefore be assigned without the local
 * keyword, and a value kept in a global stays usable by later scripts of the same test.
 */
#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/script/Class.h"
#include "host/script/ListView.h"
#include "host/script/LuaState.h"
#include "host/script/Surface.h"
#include "support/HostFixture.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>

namespace host {
namespace {

// A small component with the member kinds that descriptions use.
class Gauge : public Component {
public:
    float GetValue() const { return value_; }
    void SetValue(float v) { value_ = v; }
    std::string SweepTo(float target, float seconds) {
        value_ = target;
        return fmt::format("{}@{}", target, seconds);
    }
    std::string Describe(int32_t n) { return fmt::format("int {}", n); }
    std::string Describe(const std::string& s) { return "text " + s; }
    // The out-parameter reaches scripts as a second result, so "four" yields true and 4. It is
    // written before the emptiness check, so an empty key returns false with out set to 0.
    bool TryGet(const std::string& key, int32_t& out) {
        out = static_cast<int32_t>(key.size());
        return !key.empty();
    }
    int32_t Sum(const std::vector<int32_t>& values) {
        int32_t sum = 0;
        for (int32_t v : values) {
            sum += v;
        }
        return sum;
    }
    // Keeps the script function beyond the call that passed it, so C++ can call it later and even
    // after the Lua state has closed.
    void Later(script::Function f) { callback = std::move(f); }

    static void Register(script::Class<Gauge>& c) {
        c.Extends<Component>();
        // Registered as saved data and not as a property, which keeps it out of the surface that
        // scripts see; the surface test checks for its absence.
        c.Saved("needle", &Gauge::needle);
        c.Property("Value", &Gauge::GetValue, &Gauge::SetValue);
        // A member pointer takes the place of a getter and setter pair here, and scripts can both
        // read and assign it.
        c.Property("Peak", &Gauge::peak);
        c.Property("Marks", &Gauge::marks);
        c.Property("Labels", &Gauge::labels);
        // The default fills the last parameter, so scripts may pass one or two arguments. The
        // surface reports the same range as minArgs 1 and maxArgs 2.
        c.Method("SweepTo", &Gauge::SweepTo, script::Defaults(0.3f));
        // The cast picks one overload, since the bare member name would be ambiguous. Both
        // overloads share one script name, and the argument's type decides between them:
        // Describe(3) gives "int 3" and Describe("x") gives "text x".
        c.Method("Describe", static_cast<std::string (Gauge::*)(int32_t)>(&Gauge::Describe));
        c.Method("Describe", static_cast<std::string (Gauge::*)(const std::string&)>(&Gauge::Describe));
        c.Method("TryGet", &Gauge::TryGet);
        c.Method("Sum", &Gauge::Sum);
        c.Method("Later", &Gauge::Later);
        c.Static("Twice", [](int32_t n) { return 2 * n; });
        c.Enum("Slow", 1).Enum("Fast", 2);
    }

    Ref<GameObject> needle;
    float peak = 0;
    std::vector<int32_t> marks;
    std::vector<std::string> labels;
    script::Function callback;

private:
    float value_ = 0;
};

// A marker scripts must not see.
class Marker : public Component {
public:
    static void Register(script::Class<Marker>& c) {
        c.Extends<Component>();
        c.HiddenFromScripts();
    }
};

// A configuration with one shared instance and a list, and an object that scripts make and own.
class Dial : public Component {
public:
    // Makes the dial on first use and again whenever the Ref is found empty, so callers should ask
    // here each time and not hold on to the reference. Its object is named "shared dial", which
    // keeps it apart from the "Dial" object that the constructor test looks up.
    static Dial& Shared() {
        static Ref<Dial> shared;
        if (!shared) {
            shared = GameObject::Create("shared dial")->AddComponent<Dial>();
        }
        return *shared;
    }
    static void Register(script::Class<Dial>& c) {
        c.Extends<Component>();
        c.ComponentConstructor();
        // Takes the function that finds the owner together with the member pointer, so registering
        // does not itself create the shared dial. Scripts can change elements in place or assign a
        // whole table to Steps.
        c.StaticList("Steps", &Dial::Shared, &Dial::steps);
        c.StaticProperty("Limit", [] { return 10; });
        c.Static("Split", [](const std::string& text) {
            std::vector<std::string> parts;
            for (char ch : text) {
                // Builds a string of one character, so "abc" becomes the three elements "a", "b"
                // and "c".
                parts.emplace_back(1, ch);
            }
            // The vector is local to the lambda, so it is moved into the list object handed to the
            // script, which can go on adding to it after the call returns.
            return script::HeldList(std::move(parts));
        });
        // The declared return type is the base class although the object is a Marker, whose own
        // class is hidden. This gives a script a way to hold such an object.
        c.Static("MarkerOn", [](GameObject* o) -> Component* { return o->GetComponent<Marker>(); });
        c.Static("Joined",
                 [](const std::vector<std::string>& parts) { return fmt::format("{}", fmt::join(parts, "")); });
    }
    std::vector<std::string> steps{"a", "b"};
};

// An object that is not a component and so has no game object to own it. The live counter rises
// and falls with construction and destruction, which lets a test see when the script's collector
// releases one.
class Note : public Object {
public:
    Note() { ++live; }
    ~Note() override { --live; }
    // Dereferences the registry lookup, so Note has to be described before this is called; the
    // fixture does that in its setup.
    const ClassInfo& GetClass() const override { return *ClassRegistry::Instance().Find<Note>(); }
    static void Register(script::Class<Note>& c) {
        c.Constructor([] { return std::make_unique<Note>(); });
        c.Property("text", &Note::text);
    }
    std::string text;
    static inline int live = 0;
};

class BindingTest : public vossel::testing::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        static bool described = false;
        // std::exchange returns the old flag and sets it in one step, so only the first test of
        // the process describes the classes. The Lua state below is created after that, with the
        // descriptions already in place.
        if (!std::exchange(described, true)) {
            script::Describe<Gauge>("Vossel.Gauge", &Gauge::Register);
            script::Describe<Dial>("Vossel.Dial", &Dial::Register);
            script::Describe<Marker>("Vossel.Marker", &Marker::Register);
            script::Describe<Note>("Vossel.Note", &Note::Register);
        }
        lua = std::make_unique<script::LuaState>();
    }
    void TearDown() override {
        // Undoes the setup in reverse order: the Lua state goes while the host it was built on is
        // still up.
        lua.reset();
        HostTest::TearDown();
    }
    // The leading equals sign makes Lua use the rest, "test", as the chunk name in its messages.
    void Run(const std::string& code) { lua->DoString(code, "=test"); }
    template <typename T>
    T Global(const std::string& name) {
        // Looks the name up in Lua's table of globals, so a variable that a script declared local
        // cannot be read here.
        return lua->GetTable("_G").Get<T>(name);
    }

    std::unique_ptr<script::LuaState> lua;
};

TEST_F(BindingTest, MethodsPropertiesOverloadsDefaultsAndOutArguments) {
    auto object = GameObject::Create("g");
    object->AddComponent<Gauge>();
    Run(R"(
        local g = GameObject.Find("g"):GetComponent(typeof(Vossel.Gauge))
        g.Value = 0.5
        g.Peak = 2
        a = g:SweepTo(0.75)
        b = g:SweepTo(1, 2)
        c = g:Describe(3) .. "," .. g:Describe("x")
        local ok, n = g:TryGet("four")
        d = tostring(ok) .. n
        e = g:Sum({1, 2, 3}) + Vossel.Gauge.Twice(5) + Vossel.Gauge.Fast
        f = g.Value + g.Peak
        same = GameObject.Find("g") == g.gameObject
    )");
    EXPECT_EQ(Global<std::string>("a"), "0.75@0.3");
    EXPECT_EQ(Global<std::string>("b"), "1@2");
    EXPECT_EQ(Global<std::string>("c"), "int 3,text x");
    EXPECT_EQ(Global<std::string>("d"), "true4");
    // The table sums to 6, Twice(5) adds 10 and the enumerator Fast adds 2.
    EXPECT_EQ(Global<int>("e"), 18);
    // The second SweepTo call left the value at 1, replacing the 0.5 assigned earlier, and Peak is
    // 2.
    EXPECT_FLOAT_EQ(Global<float>("f"), 3.0f);
    EXPECT_TRUE(Global<bool>("same"));
}

TEST_F(BindingTest, WrongArgumentsAndDestroyedObjectsAreScriptErrorsThatNameThePlace) {
    auto object = GameObject::Create("g");
    object->AddComponent<Gauge>();
    Run(R"(
        gauge = GameObject.Find("g"):GetComponent(typeof(Vossel.Gauge))
        local ok, err = pcall(function() gauge:SweepTo("fast") end)
        argError = err
        ok, err = pcall(function() return gauge.Missing end)
        memberError = err
        ok, err = pcall(function() gauge:SweepTo(1, 2, 3) end)
        extraError = err
        ok, err = pcall(Vossel.Gauge.Twice, 1, 2)
        extraStaticError = err
    )");
    EXPECT_NE(
        Global<std::string>("argError").find("Vossel.Gauge:SweepTo: bad argument #1 (number expected, got string)"),
        std::string::npos)
        << Global<std::string>("argError");
    EXPECT_NE(Global<std::string>("memberError").find("Vossel.Gauge has no member 'Missing'"), std::string::npos);
    // An argument more than a member takes is refused, with or without defaults, as overloads refuse it.
    EXPECT_NE(Global<std::string>("extraError").find("Vossel.Gauge:SweepTo: takes 2 arguments at most, not 3"),
              std::string::npos)
        << Global<std::string>("extraError");
    EXPECT_NE(Global<std::string>("extraStaticError").find("Vossel.Gauge.Twice: takes 1 arguments at most, not 2"),
              std::string::npos)
        << Global<std::string>("extraStaticError");
    // A frame is run after Destroy before the script looks again. The global named gauge still
    // refers to the component, so the next script can check what a stale reference does.
    World::Instance().Destroy(object.get());
    Frames(1);
    Run(R"(
        gone = IsNull(gauge)
        local ok, err = pcall(function() gauge.Value = 1 end)
        destroyedError = err
    )");
    EXPECT_TRUE(Global<bool>("gone"));
    EXPECT_NE(Global<std::string>("destroyedError").find("Vossel.Gauge"), std::string::npos);
    EXPECT_NE(Global<std::string>("destroyedError").find("destroyed"), std::string::npos);
}

// A member fetched from one object and called on another value refuses it unless it is a live object of the
// member's class (or of a subclass), and says what it got.
TEST_F(BindingTest, SelfMustBeALiveObjectOfTheMembersClass) {
    // The returned handle is not kept; the script below finds the object through its name.
    GameObject::Create("g")->AddComponent<Gauge>();
    auto doomed = GameObject::Create("doomed");
    doomed->AddComponent<Gauge>();
    GameObject::Create("d")->AddComponent<Dial>();
    Run(R"(
        gauge = GameObject.Find("g"):GetComponent(typeof(Vossel.Gauge))
        doomed = GameObject.Find("doomed"):GetComponent(typeof(Vossel.Gauge))
        dial = GameObject.Find("d"):GetComponent(typeof(Vossel.Dial))
        sweep = gauge.SweepTo
        function Refusal(self)
            local ok, err = pcall(sweep, self, 1)
            return ok and "accepted" or err
        end
        own = sweep(gauge, 1, 2)
        id = gauge.GetInstanceID(doomed) == doomed:GetInstanceID()
    )");
    EXPECT_EQ(Global<std::string>("own"), "1@2");
    EXPECT_TRUE(Global<bool>("id")) << "a base class's member takes an object of a subclass";
    // Must come after the script above, which still calls GetInstanceID on the living object. From
    // here on the global named doomed stands for a destroyed one.
    World::Instance().Destroy(doomed.get());
    Frames(1);
    const std::vector<std::pair<std::string, std::string>> cases{
        {"nil", "got nil"},
        {"5", "got number"},
        {"'text'", "got string"},
        {"{}", "got table"},
        {"dial", "got Vossel.Dial"},
        {"Vector3.New(1, 2, 3)", "got Vector3"},
        {"doomed", "got a destroyed object"},
    };
    for (const auto& [self, got] : cases) {
        // The case text is pasted in as Lua source, so "dial" and "doomed" name globals from the
        // first script while "{}" builds a new table.
        Run("refusal = Refusal(" + self + ")");
        // The object before the colon counts as argument 0, which leaves 1 for the first written
        // argument. Comparing the position with 0 demands that the message begin with this text,
        // not merely contain it.
        EXPECT_EQ(Global<std::string>("refusal").find("Vossel.Gauge:SweepTo: bad argument #0 (Vossel.Gauge expected, " +
                                                      got + ")"),
                  0u)
            << self << ": " << Global<std::string>("refusal");
    }
}

// Texts reach members whole: long ones, ones with a zero byte, and beside an out-argument.
TEST_F(BindingTest, TextArgumentsArriveWhole) {
    GameObject::Create("g")->AddComponent<Gauge>();
    Run(R"(
        local gauge = GameObject.Find("g"):GetComponent(typeof(Vossel.Gauge))
        long = gauge:Describe(string.rep("abc", 40))
        zero = gauge:Describe("a\0b")
        local ok, n = gauge:TryGet("a\0" .. string.rep("z", 30))
        counted = tostring(ok) .. n
    )");
    std::string abc;
    for (int i = 0; i < 40; ++i) {
        abc += "abc";
    }
    EXPECT_EQ(Global<std::string>("long"), "text " + abc);
    // The explicit length of 8 covers the five characters of "text " and the three of the
    // argument. Without it the constructor would stop at the zero byte.
    EXPECT_EQ(Global<std::string>("zero"), std::string("text a\0b", 8));
    // One letter, one zero byte and thirty more letters make 32, the length TryGet reports.
    EXPECT_EQ(Global<std::string>("counted"), "true32");
}

TEST_F(BindingTest, FunctionHandlesRethrowScriptErrorsAndSurviveTheStateClosing) {
    auto object = GameObject::Create("g");
    auto* gauge = object->AddComponent<Gauge>();
    Run(R"(
        local g = GameObject.Find("g"):GetComponent(typeof(Vossel.Gauge))
        g:Later(function(x) if x == 0 then error("zero!") end result = x * 2 end)
    )");
    gauge->callback.Call(21);
    EXPECT_EQ(Global<int>("result"), 42);
    // The script raises an error for 0, and the handle turns it into a C++ exception. This has to
    // run before the state is closed, because a call after that does nothing.
    EXPECT_THROW(gauge->callback.Call(0), script::ScriptError);
    lua->CloseNow();
    EXPECT_FALSE(gauge->callback);
    EXPECT_NO_THROW(gauge->callback.Call(1));
}

TEST_F(BindingTest, ScriptsRequireThroughTheReaderAndRunRoutinesOnTheHost) {
    // The script requires "Logic.Helper" but the reader is asked for "Logic/Helper", so dots have
    // become slashes by then. Returning nullopt means there is no such script, which makes both
    // require and DoFile fail.
    lua->SetReader([](const std::string& name) -> std::optional<std::string> {
        if (name == "Logic/Helper") {
            return std::string("return { answer = 42 }");
        }
        return std::nullopt;
    });
    auto host = GameObject::Create("host");
    // The routine started below advances with the frames, so its host component is set before the
    // script runs.
    lua->SetRoutineHost(host->AddComponent<Gauge>());
    Run(R"(
        answer = require("Logic.Helper").answer
        ticks = 0
        coroutine.start(function()
            ticks = 1
            coroutine.wait(0.1)
            ticks = 2
            coroutine.step()
            ticks = 3
        end)
        local json = require("cjson")
        encoded = json.encode({ 1, 2 })
        missing = pcall(require, "Nowhere")
    )");
    EXPECT_EQ(Global<int>("answer"), 42);
    // The routine runs at once up to its first wait, before any frame has passed.
    EXPECT_EQ(Global<int>("ticks"), 1);
    EXPECT_EQ(Global<std::string>("encoded"), "[1,2]");
    EXPECT_FALSE(Global<bool>("missing"));
    // The wait has to end on the seventh frame itself. Had it ended sooner, coroutine.step() would
    // have resumed within these frames and ticks would already be 3.
    Frames(7);
    EXPECT_EQ(Global<int>("ticks"), 2);
    Frames(1);
    EXPECT_EQ(Global<int>("ticks"), 3);
    EXPECT_THROW(lua->DoFile("Nowhere"), script::ScriptError);
}

TEST_F(BindingTest, ValueClassesCopyAndCompute) {
    Run(R"(
        local v = Vector3.New(1, 2, 3) + Vector3.one * 2
        x = v.x + v.y + v.z
        local t = GameObject.New("moved").transform
        t.localPosition = v
        moved = t.localPosition.y
        c = Color.New(1, 0.5, 0).a
    )");
    // Adding (2, 2, 2) to (1, 2, 3) gives (3, 4, 5), whose sum is 12; the y of 4 is what the
    // transform returns below.
    EXPECT_FLOAT_EQ(Global<float>("x"), 12.0f);
    EXPECT_FLOAT_EQ(Global<float>("moved"), 4.0f);
    // The script gave only three components, so alpha falls back to 1.
    EXPECT_FLOAT_EQ(Global<float>("c"), 1.0f);
}

}  // namespace
}  // namespace host

namespace host {
namespace {

TEST_F(BindingTest, ListMembersAreLiveForScripts) {
    auto object = GameObject::Create("g");
    Gauge* gauge = object->AddComponent<Gauge>();
    gauge->marks = {5, 6};
    Run(R"(
        local g = GameObject.Find("g"):GetComponent(typeof(Vossel.Gauge))
        local marks = g.Marks
        marks:Add(7)
        marks:Insert(0, 4)
        marks[1] = 50
        first, count, length = marks[0], marks.Count, #marks
        found, missing = marks:IndexOf(7), marks:Contains(99)
        removed = marks:Remove(4)
        local sum = 0
        for _, v in ipairs(marks:ToTable()) do sum = sum + v end
        total = sum
        g.Labels = { "a", "b" }
        g.Labels:RemoveAt(0)
    )");
    // Starting from 5, 6 the script reaches 4, 50, 6, 7 and then removes the value 4. Edits made
    // through the script's list thus show in the component's own vector.
    EXPECT_EQ(gauge->marks, (std::vector<int32_t>{50, 6, 7}));
    EXPECT_EQ(gauge->labels, (std::vector<std::string>{"b"}));
    EXPECT_EQ(Global<int>("first"), 4);
    EXPECT_EQ(Global<int>("count"), 4);
    EXPECT_EQ(Global<int>("length"), 4);
    // Indexes count from 0 as in C++, unlike Lua tables, so 7 in 4, 50, 6, 7 is found at 3.
    EXPECT_EQ(Global<int>("found"), 3);
    EXPECT_FALSE(Global<bool>("missing"));
    EXPECT_TRUE(Global<bool>("removed"));
    EXPECT_EQ(Global<int>("total"), 63);

    // Out of range, a wrong element type and a destroyed owner are script errors, never a stray write.
    Run(R"(
        local g = GameObject.Find("g"):GetComponent(typeof(Vossel.Gauge))
        kept = g.Marks
        local ok1, e1 = pcall(function() return kept[3] end)
        local ok2, e2 = pcall(function() kept:Add("x") end)
        local ok3, e3 = pcall(function() kept:Insert(5, 1) end)
        rangeError, typeError, insertError = e1, e2, e3
    )");
    EXPECT_NE(Global<std::string>("rangeError").find("index 3 is outside the list (count 3)"), std::string::npos)
        << Global<std::string>("rangeError");
    EXPECT_NE(Global<std::string>("typeError").find("number expected"), std::string::npos)
        << Global<std::string>("typeError");
    EXPECT_NE(Global<std::string>("insertError").find("outside the list"), std::string::npos);
    // The refused Add and Insert must leave the three elements as they were.
    EXPECT_EQ(gauge->marks.size(), 3u);
    // Takes effect without a frame in between. The script still holds the list in a global, and
    // the list has to notice that its owner is gone.
    World::Instance().DestroyImmediate(object.get());
    Run(R"(
        local ok, e = pcall(function() return kept.Count end)
        ownerError = e
    )");
    EXPECT_NE(Global<std::string>("ownerError").find("destroyed"), std::string::npos)
        << Global<std::string>("ownerError");
}

TEST_F(BindingTest, ConstructorsMakeComponentsOnTheirOwnObjectAndObjectsThatScriptsOwn) {
    Run(R"(
        local dial = Vossel.Dial.New()
        holder = dial.gameObject.name
        local note = Vossel.Note.New()
        note.text = "kept"
        noteText = note.text
    )");
    EXPECT_EQ(Global<std::string>("holder"), "Dial");
    // Stops the test on failure, since the next line dereferences the result.
    ASSERT_NE(World::Instance().Find("Dial"), nullptr);
    EXPECT_NE(World::Instance().Find("Dial")->GetComponent<Dial>(), nullptr);
    EXPECT_EQ(Global<std::string>("noteText"), "kept");
    EXPECT_EQ(Note::live, 1);
    // The script let go of its note: the next collection ends it.
    lua->Collect();
    EXPECT_EQ(Note::live, 0);
}

TEST_F(BindingTest, ListsHandedOutAreLiveListObjectsAndGoBackInWhereAListIsExpected) {
    Run(R"(
        local parts = Vossel.Dial.Split("abc")
        count, first = parts.Count, parts[0]
        parts:Add("d")
        joined = Vossel.Dial.Joined(parts) .. "|" .. Vossel.Dial.Joined({ "x", "y" })
        Vossel.Dial.Steps[1] = "B"
        Vossel.Dial.Steps:Add("c")
        steps = Vossel.Dial.Steps.Count
    )");
    EXPECT_EQ(Global<int>("count"), 3);
    EXPECT_EQ(Global<std::string>("first"), "a");
    // Joined accepts the list object, with its added "d", as well as a plain Lua table.
    EXPECT_EQ(Global<std::string>("joined"), "abcd|xy");
    EXPECT_EQ(Global<int>("steps"), 3);
    EXPECT_EQ(Dial::Shared().steps, (std::vector<std::string>{"a", "B", "c"}));
    Run(R"( Vossel.Dial.Steps = { "z" } )");
    // Assigning a table replaces the whole content and does not append to the three steps there
    // before.
    EXPECT_EQ(Dial::Shared().steps, (std::vector<std::string>{"z"}));
}

TEST_F(BindingTest, ReadOnlyFieldsRefuseWritesAndHiddenClassesStayOutOfSight) {
    Run(R"(
        local ok, err = pcall(function() Vossel.Dial.Limit = 3 end)
        limitError, limit = err, Vossel.Dial.Limit
        Vossel.Dial.mine = 4
        mine = Vossel.Dial.mine
        hidden = Vossel.Marker == nil
    )");
    EXPECT_NE(Global<std::string>("limitError").find("Vossel.Dial.Limit is read-only"), std::string::npos)
        << Global<std::string>("limitError");
    EXPECT_EQ(Global<int>("limit"), 10);
    // Only the described read-only name refuses the write; a name the class does not have can be
    // set on it and read back.
    EXPECT_EQ(Global<int>("mine"), 4);
    EXPECT_TRUE(Global<bool>("hidden"));
    // An object of a hidden class has the members of its nearest visible class, and a script can fetch it by name.
    auto object = GameObject::Create("marked");
    object->AddComponent<Marker>();
    Run(R"(
        local marker = Vossel.Dial.MarkerOn(GameObject.Find("marked"))
        named = GameObject.Find("marked"):GetComponent("Vossel.Marker") == marker
        local ok, err = pcall(function() return marker.anything end)
        memberError = err
    )");
    EXPECT_TRUE(Global<bool>("named"));
    EXPECT_NE(Global<std::string>("memberError").find("Component has no member 'anything'"), std::string::npos)
        << Global<std::string>("memberError");
}

TEST_F(BindingTest, TheSurfaceDescribesEveryVisibleClassWithItsOwnMembers) {
    const auto classes = script::DescribeSurface();
    const auto find = [&](const std::string& name) {
        return std::find_if(classes.begin(), classes.end(), [&](const auto& c) { return c.name == name; });
    };
    // Finding nothing means the search returned the end iterator, so a hidden class is absent from
    // the description altogether.
    EXPECT_EQ(find("Vossel.Marker"), classes.end());
    const auto gauge = find("Vossel.Gauge");
    ASSERT_NE(gauge, classes.end());
    EXPECT_EQ(gauge->base, "Component");
    std::map<std::string, script::MemberSurface> members;
    for (const auto& m : gauge->members) {
        // A later entry with the same name replaces an earlier one, so overloads listed separately
        // would leave just the last in this map.
        members[m.name] = m;
    }
    // Uses count because indexing the map would insert an empty entry for a missing name.
    EXPECT_EQ(members.count("needle"), 0u) << "a saved field scripts cannot see";
    EXPECT_EQ(members["Value"].kind, script::MemberKind::Field);
    EXPECT_TRUE(members["Value"].readable && members["Value"].writable);
    EXPECT_EQ(members["SweepTo"].kind, script::MemberKind::Method);
    EXPECT_EQ(members["SweepTo"].minArgs, 1);
    EXPECT_EQ(members["SweepTo"].maxArgs, 2);
    EXPECT_TRUE(members["Twice"].isStatic);
    EXPECT_EQ(members["Fast"].kind, script::MemberKind::Enumerator);
    const auto dial = find("Vossel.Dial");
    ASSERT_NE(dial, classes.end());
    const auto constructor = std::find_if(dial->members.begin(), dial->members.end(),
                                          [](const auto& m) { return m.kind == script::MemberKind::Constructor; });
    ASSERT_NE(constructor, dial->members.end());
    EXPECT_EQ(constructor->name, "New");
}

}  // namespace
}  // namespace host
