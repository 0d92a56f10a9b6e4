/*
 * Publishes the framework's C++ classes to the script engine. RegisterFrameworkClasses runs its
 * body once and hands each class's script name and a describer function to Describe or
 * DescribeHidden; the describer fills a Class<T> with constructors, methods, properties and saved
 * fields. Types that scripts hold by value are marked beforehand through IsValueClass, and three
 * small wrappers stand for a bridge, an operator and the Lua state. The quoted names are what
 * scripts use, so changing one breaks the scripts that call it, while a C++ member can be renamed
 * freely if its quoted name stays.
 */
#include "framework/Register.h"

#include "framework/AppConst.h"
#include "framework/Base.h"
#include "framework/Bezier.h"
#include "framework/ByteBuffer.h"
#include "framework/CommonUtils.h"
#include "framework/CoroutineAgent.h"
#include "framework/EventProcessor.h"
#include "framework/FPSWatcher.h"
#include "framework/Following.h"
#include "framework/GameBridge.h"
#include "framework/GameManager.h"
#include "framework/InputSystemWarning.h"
#include "framework/IntegerTimes.h"
#include "framework/LogUpdater.h"
#include "framework/LogWriter.h"
#include "framework/LuaBehaviour.h"
#include "framework/LuaHelper.h"
#include "framework/LuaLooper.h"
#include "framework/LuaManager.h"
#include "framework/Main.h"
#include "framework/PanelManager.h"
#include "framework/ResourceManager.h"
#include "framework/ScoreGameCamera.h"
#include "framework/SoundManager.h"
#include "framework/TimerManager.h"
#include "framework/Util.h"
#include "host/assets/Register.h"
#include "host/audio/Register.h"
#include "host/graph/Transform.h"
#include "host/script/Class.h"
#include "host/script/ListView.h"
#include "host/script/ValueClasses.h"

namespace Vossel {
// What scripts hold of a bridge: the process's one, or one they made.
struct GameBridgeRef {
    // Null stands for the process-wide bridge, which get() looks up at each use, so a default-made
    // ref is complete. When it is set, copies of the ref share one bridge, and the last copy to go
    // releases this hold on it.
    std::shared_ptr<GameBridge> owned;
    GameBridge& get() const { return owned ? *owned : GameBridge::Instance(); }
};
// What scripts hold of the Lua state: a value that stands for it, as they cannot reach the state itself.
struct LuaStateToken {
    // A snapshot taken when GetLuaState is called. Closing the state later does not change a token
    // that a script already holds; it has to ask again.
    bool open = false;
};
// What scripts hold of a mini-game operator: they can only pass it on.
struct ScoreGameInterfaceRef {
    // Shared ownership: while a script keeps the ref, the operator stays alive, even if nothing
    // else holds it any more.
    std::shared_ptr<ScoreGameInterface> op;
};
}  // namespace Vossel

namespace host::script {
// These specialisations must stand before the first use that instantiates IsValueClass for the
// same type, which is why they come ahead of the describers. The namespace is reopened because a
// specialisation has to be declared in a namespace that encloses its primary template.
template <>
struct IsValueClass<YieldInstruction> : std::true_type {};
template <>
struct IsValueClass<CoroutineAgent::Step> : std::true_type {};
template <>
struct IsValueClass<host::RoutineHandle> : std::true_type {};
template <>
struct IsValueClass<Vossel::ByteBuffer> : std::true_type {};
template <>
struct IsValueClass<Vossel::Util> : std::true_type {};
template <>
struct IsValueClass<LogWriter> : std::true_type {};
template <>
struct IsValueClass<CoroutineAgent> : std::true_type {};
template <>
struct IsValueClass<Bezier> : std::true_type {};
// The three wrappers are marked too, so scripts hold the small ref or token itself. What a copy
// shares depends on its fields: a shared_ptr for the bridge and the operator, a plain bool for the
// Lua state.
template <>
struct IsValueClass<Vossel::GameBridgeRef> : std::true_type {};
template <>
struct IsValueClass<Vossel::ScoreGameInterfaceRef> : std::true_type {};
template <>
struct IsValueClass<Vossel::LuaStateToken> : std::true_type {};
}  // namespace host::script

namespace Vossel {

namespace {

using host::script::Class;
using host::script::Defaults;
using host::script::Describe;
using host::script::DescribeHidden;
using host::script::Varargs;
using Json = nlohmann::json;

// --- static helpers ---
void DescribeUtil(Class<Util>& c) {
    // The rest of this description is static, so scripts need no instance; the constructor merely
    // lets them make one.
    c.Constructor([] { return Util(); });
    c.Static("Int", &Util::Int);
    c.Static("Long", &Util::Long);
    c.Static("Float", &Util::Float);
    // The cast selects the overload that takes and returns floats. It is the one registered under
    // this name, so a script gets a float back even when both bounds are whole numbers.
    c.Static("Random", static_cast<float (*)(float, float)>(&Util::Random));
    c.Static("Uid", &Util::Uid);
    c.Static("GetTime", &Util::GetTime);
    c.Static("float_to_str", &Util::float_to_str);
    c.Static("int_to_str", &Util::int_to_str);
    c.Static("bit_shift", &Util::bit_shift);
    c.Static("md5", &Util::md5);
    c.Static("md5_data", &Util::md5_data);
    c.Static("md5file", &Util::md5file);
    c.Static("base64_encode", &Util::base64_encode);
    c.Static("base64_decode", &Util::base64_decode);
    c.Static("AEncryptStringHex", &Util::AEncryptStringHex);
    c.Static("ADecryptStringHex", &Util::ADecryptStringHex);
    c.Static("CallMethod", &Util::CallMethod);
    c.Static("Log", &Util::Log);
    c.Static("LogWarning", &Util::LogWarning);
    c.Static("LogError", &Util::LogError);
    c.Static("ClearMemory", &Util::ClearMemory);
    c.Static("CheckEnvironment", &Util::CheckEnvironment);
    c.Static("CheckRuntimeFile", &Util::CheckRuntimeFile);
    // Two entries share the name: this one takes a game object and passes on its transform, the
    // next is the native function itself. A null object becomes a null transform and is not
    // dereferenced here; what happens then is up to Util::Child. Peer below is built the same way.
    c.Static("Child", [](host::GameObject* node, const std::string& path) {
        return Util::Child(node ? &node->transform() : nullptr, path);
    });
    c.Static("Child", &Util::Child);
    c.Static("Peer", [](host::GameObject* node, const std::string& path) {
        return Util::Peer(node ? &node->transform() : nullptr, path);
    });
    c.Static("Peer", &Util::Peer);
    c.Static("GetValidChildCount", &Util::GetValidChildCount);
    c.Static("ClearChild", &Util::ClearChild);
    c.Static("SetActiveX", &Util::SetActiveX);
    c.Static("SetActiveY", &Util::SetActiveY);
    // Scripts pass two vectors where the native call takes four numbers. An offset of (1, 2) and a
    // size of (3, 4) arrive as 1, 2, 3, 4, so the order offset, then size, matters.
    c.Static("AdjustBoxCollider2D", [](host::GameObject* object, const glm::vec2& offset, const glm::vec2& size) {
        Util::AdjustBoxCollider2D(object, offset.x, offset.y, size.x, size.y);
    });
    c.Static("FadeGroup", &Util::FadeGroup);
    c.Static("GetTopRaycastObject", &Util::GetTopRaycastObject);
    // The unnamed Handle takes whatever the script passes second and drops it. It has to stay in
    // the signature, or `looping` would be read from the wrong position.
    c.Static("PlayVideo", [](host::GameObject* object, host::script::Handle, bool looping) {
        return Util::PlayVideo(object, looping);
    });
    c.Static("NetAvailable", &Util::NetAvailable);
    c.Static("IsWifi", &Util::IsWifi);
    c.Static("SystemLanguage", &Util::SystemLanguage);
    c.Static("GetAndroidAdvertiserId", &Util::GetAndroidAdvertiserId);
    c.Static("GetIOSIDFA", &Util::GetIOSIDFA);
    c.Static("GetIOSIDFV", &Util::GetIOSIDFV);
    // Kept for the script surface; they have no effect on this platform.
    c.Static("SaveStorage", [](const std::string&, const std::string&) {});
    // Returns an empty string whatever the key, also right after SaveStorage with that key, since
    // SaveStorage keeps nothing.
    c.Static("GetStorage", [](const std::string&) { return std::string(); });
    c.Static("SelectFile", [] {});
    c.Static("RevokeURL", [](const std::string&) {});
    c.Static("OpenURL", [](const std::string&) {});
    c.Static("SaveLog", [](const std::string&, const std::string&) {});
    c.Static("SyncLoadProgress", [](float) {});
    // Data paths and files.
    c.StaticProperty(
        "AssetsVersion", [] { return Util::AssetsVersion(); }, [](const std::string& v) { Util::SetAssetsVersion(v); });
    // Given a getter alone, unlike AssetsVersion above, so no assignment from scripts is provided
    // for. The path is asked for at each read, not stored at registration, so a later change of it
    // is seen. The lambda's deduced return type is a plain value, which hands out a copy even
    // where the native function returns a reference.
    c.StaticProperty("DataPath", [] { return Util::DataPath(); });
    c.StaticProperty("HotDataPath", [] { return Util::HotDataPath(); });
    c.StaticProperty("StreamDataPath", &Util::StreamDataPath);
    c.Static("InitDataPath", &Util::InitDataPath);
    c.Static("GetRelativePath", &Util::GetRelativePath);
    c.Static("AppContentPath", &Util::AppContentPath);
    c.Static("FileExists", &Util::FileExists);
    c.Static("DirExists", &Util::DirExists);
    c.Static("CreateDir", &Util::CreateDir);
    c.Static("DeleteFile", &Util::DeleteFile);
    c.Static("DeleteDir", &Util::DeleteDir);
    c.Static("GetFileText", &Util::GetFileText);
    c.Static("GetFileLines", [](const std::string& path) { return host::script::HeldList(Util::GetFileLines(path)); });
}

void DescribeLogWriter(Class<LogWriter>& c) {
    c.Constructor([] { return LogWriter(); });
    c.Static("Init", &LogWriter::Init);
    c.Static("StartHoldingMode", &LogWriter::StartHoldingMode);
    // Scripts give the log type as a number, and the cast takes it over unchanged, so it has to be
    // the value of a host::LogType entry.
    c.Static("OnLog", [](const std::string& message, const std::string& stack, int32_t type) {
        LogWriter::OnLog(message, stack, static_cast<host::LogType>(type));
    });
    c.Static("LuaPrint", &LogWriter::LuaPrint);
    c.Static("Update", &LogWriter::Update);
    c.Static("PurePrint", &LogWriter::PurePrint);
    c.Static("CompressLog", &LogWriter::CompressLog);
    c.Static("End", &LogWriter::End);
}

// --- routines and timers ---
void DescribeYield(Class<YieldInstruction>& c) {
    // No constructor is described, so these four factories are how a script comes by an
    // instruction, which it can then hand to DelayAction.
    c.Static("Frame", &YieldInstruction::Frame);
    c.Static("Seconds", &YieldInstruction::Seconds);
    c.Static("EndOfFrame", &YieldInstruction::EndOfFrame);
    c.Static("FixedUpdate", &YieldInstruction::FixedUpdate);
}

void DescribeRoutineHandle(Class<host::RoutineHandle>& c) {
    c.Property("done", &host::RoutineHandle::done);
    // A handle does not stop itself; it is passed to the world's routines, which do the stopping.
    c.Method("Stop", [](host::RoutineHandle& h) { host::World::Instance().routines().Stop(h); });
}

// Nothing is described on purpose of use: a script can carry a step and pass it to DelayAction,
// which unpacks it with As<Step>, but it cannot look inside.
void DescribeStep(Class<CoroutineAgent::Step>&) {}

void DescribeCoroutineAgent(Class<CoroutineAgent>& c) {
    using Action = CoroutineAgent::Action;
    c.Constructor([] { return CoroutineAgent(); });
    // The default is cast because a bare nullptr would be deduced as std::nullptr_t and not as the
    // component pointer that the parameter needs. A script that leaves the component out passes
    // null.
    c.Static("WaitForEndOfFrame", &CoroutineAgent::WaitForEndOfFrame, Defaults(static_cast<host::Component*>(nullptr)));
    // DelayAction has three forms under one name: a float delay, an optional instruction, and a
    // list of steps. The first two end in action and component, and the casts tell the compiler
    // which overload is meant, as the bare name would be ambiguous.
    c.Static("DelayAction",
             static_cast<host::RoutineHandle (*)(float, Action, host::Component*)>(&CoroutineAgent::DelayAction),
             Defaults(static_cast<host::Component*>(nullptr)));
    // The optional lets a script pass nil in place of an instruction; it arrives as an empty
    // optional, and DelayAction decides what that means.
    c.Static("DelayAction",
             static_cast<host::RoutineHandle (*)(std::optional<YieldInstruction>, Action, host::Component*)>(
                 &CoroutineAgent::DelayAction),
             Defaults(static_cast<host::Component*>(nullptr)));
    // Here the component comes first and has no default, since the variable part has to be last.
    // The steps are unpacked in the order given, so a call with a component and steps A, B, C
    // hands DelaySteps the list A, B, C. With no steps the list is empty and is still passed on.
    c.Static("DelayAction", [](host::Component* host, Varargs steps) {
        std::vector<CoroutineAgent::Step> list;
        for (const auto& step : steps.values) {
            list.push_back(step.As<CoroutineAgent::Step>());
        }
        return CoroutineAgent::DelaySteps(host, std::move(list));
    });
    c.Static("PackCoroutine", &CoroutineAgent::PackCoroutine);
    c.Static("WaitUntil", &CoroutineAgent::WaitUntil, Defaults(static_cast<host::Component*>(nullptr)));
}

void DescribeTimerInfo(Class<TimerInfo>& c) {
    c.Property("tick", &TimerInfo::tick);
    c.Property("stop", &TimerInfo::stop);
    // The field is `deleted` in C++, where `delete` is a keyword; scripts know it by the shorter
    // name.
    c.Property("delete", &TimerInfo::deleted);
    c.Property("className", &TimerInfo::className);
}

void DescribeTimerManager(Class<TimerManager>& c) {
    c.Extends<Manager>();
    c.ComponentConstructor();
    c.Method("StartTimer", &TimerManager::StartTimer);
    c.Method("StopTimer", &TimerManager::StopTimer);
    c.Method("AddTimerEvent", &TimerManager::AddTimerEvent);
    c.Method("RemoveTimerEvent", &TimerManager::RemoveTimerEvent);
    c.Method("StopTimerEvent", &TimerManager::StopTimerEvent);
    c.Method("ResumeTimerEvent", &TimerManager::ResumeTimerEvent);
    c.Property("Interval", &TimerManager::Interval, &TimerManager::SetInterval);
}

// --- data conversion ---
void DescribeByteBuffer(Class<ByteBuffer>& c) {
    c.Constructor([] { return ByteBuffer(); });
    // Without an argument the constructor above applies. Here nil arrives as an empty optional,
    // which ByteBuffer can tell from a string of length zero. The string is a byte container, so
    // zero bytes inside it do not end it.
    c.Constructor([](std::optional<std::string> bytes) { return ByteBuffer(std::move(bytes)); });
    c.Method("Close", &ByteBuffer::Close);
    // The nine writers pair by name with the nine readers below, so a new kind of value needs an
    // entry on both sides if scripts are to write and read it.
    c.Method("WriteByte", &ByteBuffer::WriteByte);
    c.Method("WriteInt", &ByteBuffer::WriteInt);
    c.Method("WriteShort", &ByteBuffer::WriteShort);
    c.Method("WriteLong", &ByteBuffer::WriteLong);
    c.Method("WriteFloat", &ByteBuffer::WriteFloat);
    c.Method("WriteDouble", &ByteBuffer::WriteDouble);
    c.Method("WriteString", &ByteBuffer::WriteString);
    c.Method("WriteBytes", &ByteBuffer::WriteBytes);
    c.Method("WriteBuffer", &ByteBuffer::WriteBuffer);
    c.Method("ReadByte", &ByteBuffer::ReadByte);
    c.Method("ReadInt", &ByteBuffer::ReadInt);
    c.Method("ReadShort", &ByteBuffer::ReadShort);
    c.Method("ReadLong", &ByteBuffer::ReadLong);
    c.Method("ReadFloat", &ByteBuffer::ReadFloat);
    c.Method("ReadDouble", &ByteBuffer::ReadDouble);
    c.Method("ReadString", &ByteBuffer::ReadString);
    c.Method("ReadBytes", &ByteBuffer::ReadBytes);
    c.Method("ReadBuffer", &ByteBuffer::ReadBuffer);
    c.Method("ToBytes", &ByteBuffer::ToBytes);
    c.Method("Flush", &ByteBuffer::Flush);
}

// --- scene helpers and small components ---
void DescribeCommonUtils(Class<CommonUtils>& c) {
    c.Static("OpenExternalApp", &CommonUtils::OpenExternalApp);
    c.Static("HasAppInstalled", &CommonUtils::HasAppInstalled);
    c.Static("inAppRate", &CommonUtils::inAppRate);
    c.Static("SaveImageToPhoto", &CommonUtils::SaveImageToPhoto);
    c.Static("trim_rich_string", &CommonUtils::trim_rich_string);
    c.Static("trim_convert_float", &CommonUtils::trim_convert_float);
}

void DescribeBezier(Class<Bezier>& c) {
    c.Constructor([] { return Bezier(); });
    // The three overloads take two, three or four points and a float, which makes 3, 4 or 5
    // arguments. The count alone tells them apart, and each cast names the one meant.
    c.Static("BezierCurve",
             static_cast<glm::vec3 (*)(const glm::vec3&, const glm::vec3&, float)>(&Bezier::BezierCurve));
    c.Static("BezierCurve", static_cast<glm::vec3 (*)(const glm::vec3&, const glm::vec3&, const glm::vec3&, float)>(
                                &Bezier::BezierCurve));
    c.Static("BezierCurve",
             static_cast<glm::vec3 (*)(const glm::vec3&, const glm::vec3&, const glm::vec3&, const glm::vec3&, float)>(
                 &Bezier::BezierCurve));
}

void DescribeFollowing(Class<Following>& c) {
    c.Extends<host::Component>();
    c.ComponentConstructor();
    // The saved entries point at the fields themselves, while the capitalised properties below go
    // through the getters and setters. The names differ in case alone, so take care which one is
    // used: work done in a setter does not happen when the field is written directly.
    c.Saved("target", &Following::target);
    c.Saved("lerpRate", &Following::lerpRate);
    c.Property("Target", &Following::Target, &Following::SetTarget);
    c.Property("LerpRate", &Following::LerpRate, &Following::SetLerpRate);
}

void DescribeLuaHelper(Class<LuaHelper>& c) {
    c.Static("GetPanelManager", &LuaHelper::GetPanelManager);
    c.Static("GetResManager", &LuaHelper::GetResManager);
    c.Static("GetNetManager", &LuaHelper::GetNetManager);
    c.Static("GetSoundManager", &LuaHelper::GetSoundManager);
    c.Static("GetGameManager", &LuaHelper::GetGameManager);
    c.Static("GetLuaManager", &LuaHelper::GetLuaManager);
    c.Static("GetType", &LuaHelper::GetType);
    c.Static("OnCallLuaFunc", &LuaHelper::OnCallLuaFunc);
    c.Static("OnJsonCallFunc", &LuaHelper::OnJsonCallFunc);
}

// --- framework core, configuration, start-up ---
void DescribeBase(Class<Base>& c) {
    // The start of the class chain that scripts see: Base extends the host component, Manager and
    // View extend Base, and the managers extend Manager.
    c.Extends<host::Component>();
    c.ComponentConstructor();
}

void DescribeManager(Class<Manager>& c) {
    c.Extends<Base>();
    c.ComponentConstructor();
}

void DescribeView(Class<View>& c) {
    c.Extends<Base>();
    c.ComponentConstructor();
    // A view's own handler does nothing; views that receive messages override it natively.
    c.Method("OnMessage", [](View&, const host::script::Handle&) {});
}

void DescribeAppConst(Class<AppConst>& c) {
    c.Extends<host::Component>();
    // Saved entries carry the C++ field names exactly, leading underscores included; the names
    // meant for scripts follow further down. _bundleMaskPrefix and _bundleMask are saved but get
    // no static property below.
    c.Saved("publishMode", &AppConst::publishMode);
    c.Saved("updateMode", &AppConst::updateMode);
    c.Saved("isEntrypt", &AppConst::isEntrypt);
    c.Saved("delayUserMode", &AppConst::delayUserMode);
    c.Saved("useLocalConfig", &AppConst::useLocalConfig);
    c.Saved("luaByteMode", &AppConst::luaByteMode);
    c.Saved("luaBundleMode", &AppConst::luaBundleMode);
    c.Saved("configVersion", &AppConst::configVersion);
    c.Saved("configWebUrl", &AppConst::configWebUrl);
    c.Saved("_appsflyerKey", &AppConst::_appsflyerKey);
    c.Saved("_appsflyerAppID", &AppConst::_appsflyerAppID);
    c.Saved("_appsflyerInviteOneLink", &AppConst::_appsflyerInviteOneLink);
    c.Saved("_buglyIOS", &AppConst::_buglyIOS);
    c.Saved("_buglyAndroid", &AppConst::_buglyAndroid);
    c.Saved("_svrVersion", &AppConst::_svrVersion);
    c.Saved("_bundleMaskPrefix", &AppConst::_bundleMaskPrefix);
    c.Saved("_bundleMask", &AppConst::_bundleMask);
    c.Saved("androidStore", &AppConst::androidStore);
    c.ComponentConstructor();
// Makes a static property that reads and writes a field of the one AppConst instance. With
// "UpdateMode" and updateMode, reading AppConst.UpdateMode returns Instance().updateMode, and
// assigning to it sets that field. The instance is looked up at each access, not at registration,
// and decltype keeps the setter's parameter in step with the field's type.
#define VOSSEL_INSTANCE_SETTING(NAME, FIELD)             \
    c.StaticProperty(                                    \
        NAME, [] { return AppConst::Instance().FIELD; }, \
        [](const decltype(AppConst::FIELD)& v) { AppConst::Instance().FIELD = v; })
    VOSSEL_INSTANCE_SETTING("PublishMode", publishMode);
    VOSSEL_INSTANCE_SETTING("UpdateMode", updateMode);
    VOSSEL_INSTANCE_SETTING("IsEntrypt", isEntrypt);
    VOSSEL_INSTANCE_SETTING("DelayUserMode", delayUserMode);
    VOSSEL_INSTANCE_SETTING("UseLocalConfig", useLocalConfig);
    VOSSEL_INSTANCE_SETTING("LuaByteMode", luaByteMode);
    VOSSEL_INSTANCE_SETTING("ConfigVersion", configVersion);
    VOSSEL_INSTANCE_SETTING("ConfigWebUrl", configWebUrl);
    VOSSEL_INSTANCE_SETTING("AppsflyerKey", _appsflyerKey);
    VOSSEL_INSTANCE_SETTING("AppsflyerAppID", _appsflyerAppID);
    VOSSEL_INSTANCE_SETTING("AppsflyerInviteOneLink", _appsflyerInviteOneLink);
    VOSSEL_INSTANCE_SETTING("BuglyIOS", _buglyIOS);
    VOSSEL_INSTANCE_SETTING("BuglyAndroid", _buglyAndroid);
#undef VOSSEL_INSTANCE_SETTING
    // Receives the Instance function and a pointer to the member, not the list itself, so
    // registering does not need to fetch the instance here.
    c.StaticList("SeparateBundleClasses", &AppConst::Instance, &AppConst::separateBundleClasses);
    c.StaticList("SeparateBundleVersions", &AppConst::Instance, &AppConst::separateBundleVersions);
    // Written out because the two directions differ: reading calls the LuaBundleMode() method,
    // while writing sets the luaBundleMode field. A value read back can therefore differ from the
    // one just written, if the method takes more into account.
    c.StaticProperty(
        "LuaBundleMode", [] { return AppConst::Instance().LuaBundleMode(); },
        [](bool v) { AppConst::Instance().luaBundleMode = v; });
    c.StaticProperty(
        "AndroidStore", [] { return AppConst::Instance().androidStore; },
        [](const std::string& v) { AppConst::Instance().androidStore = v; });
    // These have a getter and no setter. DebugMode and OutAndroidStore are worked out by methods
    // at each read, while SvrVersion returns the saved field.
    c.StaticProperty("DebugMode", [] { return AppConst::Instance().DebugMode(); });
    c.StaticProperty("SvrVersion", [] { return AppConst::Instance()._svrVersion; });
    c.StaticProperty("OutAndroidStore", [] { return AppConst::Instance().OutAndroidStore(); });
    c.StaticProperty("FrameworkRoot", &AppConst::FrameworkRoot);
    // Returns the address, so a script works on the instance itself and not on a copy of its
    // settings.
    c.StaticProperty("Instance", [] { return &AppConst::Instance(); });
// The counterpart for static members of AppConst, which need no instance. #NAME turns the member's
// own name into the script name, so the two cannot drift apart: renaming a member also renames it
// for scripts, and they must use the same spelling, as in DDOWNLOAD_TIMEOUT.
#define VOSSEL_CLASS_SETTING(NAME) \
    c.StaticProperty(              \
        #NAME, [] { return AppConst::NAME; }, [](const decltype(AppConst::NAME)& v) { AppConst::NAME = v; })
    VOSSEL_CLASS_SETTING(TRY_DOWNLOAD_TIMES);
    VOSSEL_CLASS_SETTING(DDOWNLOAD_TIMEOUT);
    VOSSEL_CLASS_SETTING(WebUrl);
    VOSSEL_CLASS_SETTING(UserId);
    VOSSEL_CLASS_SETTING(SocketPort);
    VOSSEL_CLASS_SETTING(WSSPort);
    VOSSEL_CLASS_SETTING(SocketAddress);
    VOSSEL_CLASS_SETTING(Zone);
    VOSSEL_CLASS_SETTING(CachedSceneBg);
    VOSSEL_CLASS_SETTING(SmartFoxDebug);
#undef VOSSEL_CLASS_SETTING
    c.StaticProperty("CONST_VALUE_PATH", [] { return std::string(AppConst::CONST_VALUE_PATH); });
    c.StaticProperty("CONST_VALUE_ASSET_PATH", [] { return std::string(AppConst::CONST_VALUE_ASSET_PATH); });
    c.StaticProperty("AppName", [] { return std::string(AppConst::AppName); });
    c.StaticProperty("AppPrefix", [] { return std::string(AppConst::AppPrefix); });
    c.StaticProperty("ExtName", [] { return AppConst::ExtName; });
    c.StaticProperty("AssetDir", [] { return std::string(AppConst::AssetDir); });
    // Registered twice under one name, as a method on an instance and, below, as a static that
    // fetches the instance first. Scripts can thus call it on AppConst.Instance or on the class.
    // Keep both entries alike when the signature changes.
    c.Method("SeparateBundleVersion", &AppConst::SeparateBundleVersion);
    c.Method("SetSeparateBundleVersion", &AppConst::SetSeparateBundleVersion);
    c.Static("SeparateBundleVersion",
             [](const std::string& bundleClass) { return AppConst::Instance().SeparateBundleVersion(bundleClass); });
    c.Static("SetSeparateBundleVersion", [](const std::string& bundleClass, const std::string& version) {
        AppConst::Instance().SetSeparateBundleVersion(bundleClass, version);
    });
    c.Enum("Release", 0).Enum("Debug", 1);
}

void DescribeUab(Class<Uab>& c) {
    // Mind the order of the last two arguments: this form ends in size, then force, while the
    // four-argument form below ends in force, then size.
    c.Constructor([](const std::string& resPath, const std::string& localPath, const std::string& fileName,
                     int32_t size, bool force) { return Uab(resPath, localPath, fileName, size, force); });
    c.Constructor([](const std::string& fileName, const std::string& md5, bool force, int32_t size) {
        return Uab(fileName, md5, force, size);
    });
    // The six properties have getters and no setters, so a script fixes these values when it
    // constructs the entry. Each getter returns a copy of the field.
    c.Property("ResPath", [](Uab& u) { return u.resPath; });
    c.Property("LocalPath", [](Uab& u) { return u.localPath; });
    c.Property("FileName", [](Uab& u) { return u.fileName; });
    c.Property("FileSize", [](Uab& u) { return u.size; });
    c.Property("MD5", [](Uab& u) { return u.md5; });
    c.Property("Force", [](Uab& u) { return u.force; });
}

void DescribeGameManager(Class<GameManager>& c) {
    c.Extends<Manager>();
    // The lambdas offer two call shapes, with no arguments or with all eight. A pointer to a
    // member function does not carry default arguments, so any values used for the short call are
    // those of the native VerifyResource.
    c.Method("VerifyResource", [](GameManager& m) { m.VerifyResource(); });
    c.Method("VerifyResource", [](GameManager& m, const std::string& singleURL, const std::string& subPath,
                                  const std::string& dataPath, const std::string& md5File, const std::string& verifyKey,
                                  bool downloadInstantly, bool write_md5, bool only_md5) {
        m.VerifyResource(singleURL, subPath, dataPath, md5File, verifyKey, downloadInstantly, write_md5, only_md5);
    });
    c.Method("VerifyResources", &GameManager::VerifyResources);
    // A queue handed to the scripts comes back whole, not element by element through the script engine.
    c.Method("UpdateResource", [](GameManager& m, const std::optional<host::script::ListView>& list, int32_t index,
                                  const std::string& downloadKey) {
        // Held returns the C++ vector behind the list when it wraps one of Uab entries, and the
        // native call then uses that vector directly. Otherwise it returns null and the entries
        // are converted one by one below. A nil list takes that second way too.
        if (const std::vector<Uab>* held = list ? list->Held<Uab>() : nullptr) {
            m.UpdateResource(*held, index, downloadKey);
            return;
        }
        std::vector<Uab> items;
        // Testing `list` in the condition makes nil behave like an empty list: the loop does not
        // run, and UpdateResource still gets its call with no items. A list of 3 is read at 0, 1
        // and 2, which keeps the order, so `index` refers to the same entry as in the script.
        for (int32_t i = 0; list && i < list->Count(); ++i) {
            items.push_back(list->Get(i).As<Uab>());
        }
        m.UpdateResource(items, index, downloadKey);
    });
    c.Method("UpdateResource", &GameManager::UpdateResource);
    c.Method("GetRemoteSceneSubversion", &GameManager::GetRemoteSceneSubversion);
    c.Method("GetLocalSceneSubversion", &GameManager::GetLocalSceneSubversion);
    c.Method("StartGame", &GameManager::StartGame, Defaults(false));
    c.Method("DoInitGame", &GameManager::DoInitGame);
    c.Method("OnResourceInited", &GameManager::OnResourceInited);
    c.Method("CheckExtractResource", &GameManager::CheckExtractResource);
    c.Method("CheckClearCache", &GameManager::CheckClearCache);
    c.Method("ClearCache", &GameManager::ClearCache);
    c.Method("InitFirebase", &GameManager::InitFirebase);
    c.Method("FileSize", &GameManager::FileSize);
    // Members of the component, as scripts call them (`gm:WriteAllBytes(...)`); they need no state of it.
    c.Method("WriteAllBytes", [](GameManager&, const std::string& path, const std::string& bytes) {
        GameManager::WriteAllBytes(path, bytes);
    });
    // Nil is accepted and reaches DexVersion as an empty optional, which keeps it distinct from an
    // empty string.
    c.Method("DexVersion",
             [](GameManager&, const std::optional<std::string>& version) { return GameManager::DexVersion(version); });
    c.Method("FCM_TOKEN", &GameManager::FCM_TOKEN);
    c.Method("SetUserID", [](GameManager&, const std::string& id) { GameManager::SetUserID(id); });
    c.Method("CaptureScreen", &GameManager::CaptureScreen);
    c.Method("Ping", &GameManager::Ping);
    c.Method("PostData", &GameManager::PostData);
    c.Method("OnDeviceOrientationChanged", &GameManager::OnDeviceOrientationChanged);
    c.Method("OnATTAuthStatus", &GameManager::OnATTAuthStatus);
    c.Message("OnSendEmail", &GameManager::OnSendEmail);
    c.Message("OnSaveImageToPhoto", &GameManager::OnSaveImageToPhoto);
    c.StaticProperty(
        "S_PauseStamp", [] { return GameManager::S_PauseStamp; }, [](float v) { GameManager::S_PauseStamp = v; });
    // load() gives a plain bool. Returning the member itself would make the lambda try to copy an
    // atomic, which does not compile.
    c.StaticProperty(
        "FirebaseUtilityEnabled", [] { return GameManager::FirebaseUtilityEnabled.load(); },
        [](bool v) { GameManager::FirebaseUtilityEnabled = v; });
    c.Property("Reloading", &GameManager::Reloading, &GameManager::SetReloading);
    c.StaticProperty("platformName", &GameManager::platformName);
    c.StaticProperty("channelName", &GameManager::channelName);
    c.StaticProperty("isAmazon", &GameManager::isAmazon);
}

void DescribeLuaManager(Class<LuaManager>& c) {
    c.Extends<Manager>();
    c.Method("InitStart", &LuaManager::InitStart);
    c.Method("RemoveLuaBundle", &LuaManager::RemoveLuaBundle);
    // Defaults stand for the trailing parameters, in order: the arguments left out become
    // "StreamingAssets", an empty string and false. They are built as std::string because a bare
    // literal would have the type const char*.
    c.Method("LoadLuaBundle", &LuaManager::LoadLuaBundle,
             Defaults(std::string("StreamingAssets"), std::string(), false));
    c.Method("AddSingleTexts", &LuaManager::AddSingleTexts, Defaults(std::string("StreamingAssets")));
    c.Method("RefreshLuaBundle", &LuaManager::RefreshLuaBundle, Defaults(true));
    c.Method("DoFile", &LuaManager::DoFile);
    c.Method("LoadPbBuffer", &LuaManager::LoadPbBuffer);
    // An array of arguments in, an array of results out (nil when there is no such function).
    c.Method(
        "CallFunction",
        [](LuaManager& self, const std::string& name, std::vector<host::script::Handle> args) {
            // Stays empty unless the call yields a result, and only then becomes an array. A
            // function that ran and returned nothing gives an empty array, so a script can tell it
            // from a missing function, which gives nil.
            std::optional<std::vector<host::script::Handle>> results;
            if (auto got = self.CallFunction(name, Varargs{std::move(args)})) {
                results = std::move(got->values);
            }
            return results;
        },
        Defaults(std::vector<host::script::Handle>{}));
    c.Method("LuaGC", &LuaManager::LuaGC);
    c.Method("Close", &LuaManager::Close);
    c.Method("GetLuaState", [](LuaManager& self) { return LuaStateToken{self.GetLuaState() != nullptr}; });
    c.Method("GetLuaLooper", &LuaManager::GetLuaLooper);
}

void DescribeLuaStateToken(Class<LuaStateToken>& c) {
    c.Property("IsOpen", [](LuaStateToken& t) { return t.open; });
}

void DescribeLuaLooper(Class<LuaLooper>& c) {
    c.Extends<host::Component>();
    // Each of the three update phases has its own add and remove. No constructor is described;
    // scripts get the looper from LuaManager's GetLuaLooper.
    c.Method("AddUpdate", &LuaLooper::AddUpdate);
    c.Method("RemoveUpdate", &LuaLooper::RemoveUpdate);
    c.Method("AddLateUpdate", &LuaLooper::AddLateUpdate);
    c.Method("RemoveLateUpdate", &LuaLooper::RemoveLateUpdate);
    c.Method("AddFixedUpdate", &LuaLooper::AddFixedUpdate);
    c.Method("RemoveFixedUpdate", &LuaLooper::RemoveFixedUpdate);
}

void DescribeGameBridge(Class<GameBridgeRef>& c) {
    // A script can make a bridge of its own, apart from the shared one. It lives through the ref's
    // shared_ptr, so operators and functions registered through this ref are added to this bridge
    // object.
    c.Constructor([] { return GameBridgeRef{std::make_shared<GameBridge>()}; });
    // The ref is left empty, so get() falls back to GameBridge::Instance() and the script never
    // owns the shared bridge.
    c.StaticProperty("Instance", [] { return GameBridgeRef{}; });
    c.Method("RegisterOperator", [](GameBridgeRef& b, int32_t id, const ScoreGameInterfaceRef& op) {
        b.get().RegisterOperator(id, op.op);
    });
    // Wraps the operator again, so a script can take it from one bridge and pass it to
    // RegisterOperator on another; both then share the same operator.
    c.Method("Operator", [](GameBridgeRef& b, int32_t id) { return ScoreGameInterfaceRef{b.get().Operator(id)}; });
    // `error` is a non-const reference, so QualifyGame can write a text into it beside the value
    // it returns.
    c.Method("QualifyGame", [](GameBridgeRef& b, int32_t id, const host::script::Table& args, std::string& error) {
        return b.get().QualifyGame(id, args, error);
    });
    c.Method("StartGame", [](GameBridgeRef& b, int32_t id, const std::string& user, const std::string& json) {
        b.get().StartGame(id, user, json);
    });
    c.Method("ExitGame", [](GameBridgeRef& b, int32_t id) { b.get().ExitGame(id); });
    // The function is taken by value and moved on, which hands the script's callback to the bridge
    // without a further copy here.
    c.Method("AddLuaFunc", [](GameBridgeRef& b, const std::string& name, host::script::Function fn) {
        b.get().AddLuaFunc(name, std::move(fn));
    });
    c.Method("SetText",
             [](GameBridgeRef& b, host::Object* text, const std::string& key) { b.get().SetText(text, key); });
    c.Method("SubmitScore",
             [](GameBridgeRef& b, const std::string& match, int32_t score) { b.get().SubmitScore(match, score); });
    c.Property("UserId", [](GameBridgeRef& b) { return b.get().UserId(); });
}

}  // namespace

void RegisterFrameworkClasses() {
    // Makes repeated calls harmless: the second returns at once, and no class is described twice.
    // The flag is a plain bool without a lock, so first calls from different threads must not
    // overlap.
    static bool done = false;
    if (done) {
        return;
    }
    // Set before the work starts, so a call that comes back here during registration returns and
    // does not start over.
    done = true;
    // The asset and sound classes that the managers hand to scripts.
    host::RegisterAssetTypes();
    host::audio::RegisterAudioClasses();
    Describe<YieldInstruction>("YieldInstruction", &DescribeYield);
    // The script name need not match the C++ type: RoutineHandle is "Coroutine", Step is
    // "CoroutineStep", and the wrappers GameBridgeRef and LuaStateToken appear as "GameBridge" and
    // "Vossel.LuaState". The "Vossel." prefix is part of the name and is not added automatically.
    Describe<host::RoutineHandle>("Coroutine", &DescribeRoutineHandle);
    Describe<CoroutineAgent::Step>("CoroutineStep", &DescribeStep);
    // Parents are described ahead of the classes that extend them: Base, then Manager and View,
    // then the managers further down. Keep new classes to that order.
    Describe<Base>("Base", &DescribeBase);
    Describe<Manager>("Manager", &DescribeManager);
    Describe<View>("View", &DescribeView);
    Describe<Util>("Vossel.Util", &DescribeUtil);
    Describe<LogWriter>("LogWriter", &DescribeLogWriter);
    DescribeHidden<LogUpdater>("LogUpdater", [](Class<LogUpdater>& c) { c.Extends<host::Component>(); });
    DescribeHidden<EventProcessor>("EventProcessor", [](Class<EventProcessor>& c) { c.Extends<host::Component>(); });
    Describe<CoroutineAgent>("CoroutineAgent", &DescribeCoroutineAgent);
    Describe<TimerInfo>("Vossel.TimerInfo", &DescribeTimerInfo);
    Describe<TimerManager>("Vossel.TimerManager", &DescribeTimerManager);
    Describe<ByteBuffer>("Vossel.ByteBuffer", &DescribeByteBuffer);
    Describe<CommonUtils>("CommonUtils", &DescribeCommonUtils);
    Describe<Bezier>("Bezier", &DescribeBezier);
    Describe<Following>("Following", &DescribeFollowing);
    DescribeHidden<FPSWatcher>("FPSWatcher", [](Class<FPSWatcher>& c) { c.Extends<host::Component>(); });
    Describe<LuaHelper>("Vossel.LuaHelper", &DescribeLuaHelper);
    // Marker components: templates may carry them, scripts do not see them.
    DescribeHidden<IntegerTimes>("IntegerTimes", [](Class<IntegerTimes>& c) {
        c.Extends<host::Component>();
        // The one hidden class here with a saved field; the others describe only their base class.
        c.Saved("times", &IntegerTimes::times);
    });
    DescribeHidden<InputSystemWarning>("InputSystemWarning",
                                       [](Class<InputSystemWarning>& c) { c.Extends<host::Component>(); });
    DescribeHidden<ScoreGameCamera>("ScoreGameCamera", [](Class<ScoreGameCamera>& c) { c.Extends<host::Component>(); });
    Describe<AppConst>("Vossel.AppConst", &DescribeAppConst);
    // ResourceManager, LuaBehaviour, PanelManager and SoundManager bring their own static
    // Describe. As a member it may also name private members, which the describers above cannot do
    // without being friends.
    Describe<ResourceManager>("Vossel.ResourceManager", &ResourceManager::Describe);
    Describe<LuaBehaviour>("Vossel.LuaBehaviour", &LuaBehaviour::Describe);
    Describe<PanelManager>("Vossel.PanelManager", &PanelManager::Describe);
    Describe<SoundManager>("Vossel.SoundManager", &SoundManager::Describe);
    Describe<LuaStateToken>("Vossel.LuaState", &DescribeLuaStateToken);
    Describe<LuaManager>("Vossel.LuaManager", &DescribeLuaManager);
    Describe<LuaLooper>("Vossel.LuaLooper", &DescribeLuaLooper);
    Describe<Uab>("Vossel.Uab", &DescribeUab);
    Describe<GameManager>("Vossel.GameManager", &DescribeGameManager);
    DescribeHidden<Main>("Vossel.Main", [](Class<Main>& c) { c.Extends<host::Component>(); });
    Describe<GameBridgeRef>("GameBridge", &DescribeGameBridge);
    // The description is empty, so the type has a name but no members for scripts. They get such a
    // ref from GameBridge's Operator and can hand it back to RegisterOperator.
    Describe<ScoreGameInterfaceRef>("ScoreGameInterface", [](Class<ScoreGameInterfaceRef>&) {});
}

}  // namespace Vossel
