/*
 * Carries the game's requests to the app's Java class and brings the answers back. Loading the
 * library runs JNI_OnLoad, which reads the settings and installs the activity; its constructor
 * finds the class and keeps a global reference. Each request then builds a short-lived Call, which
 * looks up the method by name and signature, converts the arguments, runs the method and clears
 * what it threw. The names and signatures must match the Java side exactly, as a mismatch shows
 * only at run time.
 */
#include "host/JavaActivity.h"

#include "engine/core/Log.h"
#include "host/Settings.h"
#include "host/Utf16.h"

namespace host {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;
constexpr const char* kGivesText = "()Ljava/lang/String;";
constexpr const char* kTakesText = "(Ljava/lang/String;)V";

/// Null on a thread that the machine does not know.
JNIEnv* environmentOf(JavaVM& machine) {
    void* environment = nullptr;
    // GetEnv does not attach the thread, so a call from a thread unknown to Java ends as one that
    // failed.
    return machine.GetEnv(&environment, kJniVersion) == JNI_OK ? static_cast<JNIEnv*>(environment) : nullptr;
}

/// True when there was one.
bool clearException(JNIEnv& environment) {
    const bool pending = environment.ExceptionCheck();
    // Hardly any JNI function may be called while an exception is pending, so it is cleared before
    // the next one.
    environment.ExceptionClear();
    return pending;
}

}  // namespace

/// One call into Java. Every local reference made for it goes with it.
class JavaActivity::Call {
public:
    enum Kind { Static, Instance };

    Call(const JavaActivity& activity, Kind kind, const char* name, const char* signature) : class_(activity.class_) {
        JNIEnv* environment = environmentOf(activity.machine_);
        if (!environment || !class_) return;
        // The frame has room for the most that one call makes: an object and three strings for the
        // exit dialog, 4 of 8.
        if (environment->PushLocalFrame(kLocalReferences) == JNI_OK) {
            java_ = environment;
            method_ = kind == Static ? java_->GetStaticMethodID(class_, name, signature)
                                     : java_->GetMethodID(class_, name, signature);
            // AllocObject runs no constructor, so the object's fields hold only Java's zero
            // values, and the methods called on it must not count on more.
            if (method_ && kind == Instance) object_ = java_->AllocObject(class_);
        }
        // Outside the block above because a failed PushLocalFrame throws too. Dropping the method
        // also covers an object that could not be made, so run never mistakes an instance method
        // for a static one.
        if (clearException(*environment)) method_ = nullptr;
    }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;
    ~Call() {
        if (java_) java_->PopLocalFrame(nullptr);
    }

    /// True when the method ran to its end.
    bool run(auto... arguments) {
        if (!method_) return false;
        if (object_) {
            java_->CallVoidMethod(object_, method_, toJava(arguments)...);
        } else {
            java_->CallStaticVoidMethod(class_, method_, toJava(arguments)...);
        }
        return !clearException(*java_);
    }

    bool askBool(std::string_view text) {
        return method_ && unlessThrown(java_->CallStaticBooleanMethod(class_, method_, toJava(text)));
    }

    int askInt(std::string_view text) {
        return method_ ? unlessThrown(java_->CallStaticIntMethod(class_, method_, toJava(text))) : 0;
    }

    std::string askText() {
        if (!method_) return {};
        // The object is there whenever the method is, provided that the call was made as an
        // Instance.
        const auto text = static_cast<jstring>(unlessThrown(java_->CallObjectMethod(object_, method_)));
        if (!text) return {};
        // The length counts UTF-16 units, not characters: one emoji such as U+1F600 takes 2.
        std::u16string units(java_->GetStringLength(text), u'\0');
        java_->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
        return toUtf8(units);
    }

private:
    static constexpr jint kLocalReferences = 8;

    template <class Result>
    Result unlessThrown(Result result) {
        // What a method returns after throwing has no meaning, so it gives way to false, 0 or
        // null.
        return clearException(*java_) ? Result() : result;
    }

    // Through UTF-16, because JNI's own UTF-8 is a variant that has no four-byte sequences, and so no emoji.
    jstring toJava(std::string_view text) {
        const std::u16string units = toUtf16(text);
        return java_->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    }
    // Takes a bool as well, promoted to int, which is how a variadic call passes a Java boolean.
    static jint toJava(int number) { return number; }

    // Set only once the frame is pushed, so that the destructor pops no frame of somebody else's.
    JNIEnv* java_ = nullptr;
    jclass class_;
    // Null whenever the call cannot be made; run and the asking methods test it before they touch
    // java_.
    jmethodID method_ = nullptr;
    jobject object_ = nullptr;
};

JavaActivity::JavaActivity(JavaVM& machine, const char* className) : machine_(machine) {
    JNIEnv* java = environmentOf(machine_);
    if (!java) return;
    const jclass found = java->FindClass(className);
    if (clearException(*java)) return;
    // The local reference from FindClass holds only on this thread and until the native call
    // returns. The global one serves later calls from other threads.
    class_ = static_cast<jclass>(java->NewGlobalRef(found));
    java->DeleteLocalRef(found);
}

JavaActivity::~JavaActivity() {
    if (JNIEnv* java = class_ ? environmentOf(machine_) : nullptr) java->DeleteGlobalRef(class_);
}

std::string JavaActivity::deviceDescription() {
    // The Call lives to the end of the statement, so the text is copied out before its frame goes.
    return Call(*this, Call::Instance, "getAndroidDeviceId", kGivesText).askText();
}

std::string JavaActivity::language() {
    return Call(*this, Call::Instance, "getCountryLanguage", kGivesText).askText();
}

std::string JavaActivity::country() {
    return Call(*this, Call::Instance, "getCountry", kGivesText).askText();
}

void JavaActivity::showExitDialog(std::string_view question, std::string_view confirm, std::string_view cancel) {
    Call call(*this, Call::Instance, "showQuillarDialog", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    if (!call.run(question, confirm, cancel)) engine::log("The activity cannot show the exit dialog.");
}

bool JavaActivity::containsEmoji(std::string_view text) {
    return Call(*this, Call::Static, "filterEmoji", "(Ljava/lang/String;)Z").askBool(text);
}

int JavaActivity::stringLength(std::string_view text) {
    return Call(*this, Call::Static, "stringLength", "(Ljava/lang/String;)I").askInt(text);
}

bool JavaActivity::createFolder(std::string_view path) {
    // The Java method returns nothing, so true means only that it was found and did not throw.
    return Call(*this, Call::Static, "createDirIfNotExist", kTakesText).run(path);
}

void JavaActivity::openUrl(std::string_view url) {
    Call(*this, Call::Static, "openUrl", kTakesText).run(url);
}

void JavaActivity::setMultiTouch(bool enabled) {
    Call(*this, Call::Static, "setSinglePoint", "(Z)V").run(enabled);
}

void JavaActivity::notifyAfter(int seconds, std::string_view text) {
    Call(*this, Call::Static, "pushMessage", "(Ljava/lang/String;I)V").run(text, seconds);
}

void JavaActivity::notifyDaily(std::string_view timeOfDay, std::string_view text) {
    // Java takes the text first and the time second. Both are strings, so the signature would not
    // catch a swap.
    Call(*this, Call::Static, "repeatPushMessage", "(Ljava/lang/String;Ljava/lang/String;)V").run(text, timeOfDay);
}

void JavaActivity::removeNotifications() {
    Call(*this, Call::Static, "removeNotification", "()V").run();
}

}  // namespace host

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    host::settings() = host::Settings::load(host::Settings::kFileName);
    // FindClass works here because the thread that loads the library uses the class loader of the
    // code that asked for it.
    host::installActivity(std::make_unique<host::JavaActivity>(*machine, host::JavaActivity::kClassName));
    return host::kJniVersion;
}
