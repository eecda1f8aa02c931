package com.tessaly.ironbloom;

import java.lang.ref.WeakReference;

/** An activity with every method that the library calls. It notes the calls that have no result. */
public class AppActivity {
    private static final StringBuilder calls = new StringBuilder();
    static WeakReference<String> measured;

    public AppActivity() { note("constructor"); }

    static void note(Object... words) {
        for (Object word : words) calls.append(word).append(' ');
        calls.setCharAt(calls.length() - 1, '\n');
    }

    public static String takeCalls() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    public String getAndroidDeviceId() { return "model=\u624b\u673a\ud83e\udddf,deviceId=42"; }
    public String getCountryLanguage() { return "zh"; }
    public String getCountry() { return "TW"; }
    public void showQuillarDialog(String title, String confirm, String cancel) { note("dialog", title, confirm, cancel); }

    public static boolean filterEmoji(String text) { return text.codePoints().anyMatch(point -> point >= 0x1F000); }
    public static void openUrl(String url) { note("open", url); }
    public static void pushMessage(String text, int seconds) { note("once", text, seconds); }
    public static void repeatPushMessage(String text, String timeOfDay) { note("daily", text, timeOfDay); }
    public static void removeNotification() { note("remove"); }
    public static void setSinglePoint(boolean enable) { note("touch", enable); }

    public static int stringLength(String text) {
        measured = new WeakReference<>(text);
        return text.length();
    }

    public static void createDirIfNotExist(String path) {
        if (path.isEmpty()) throw new IllegalArgumentException();
        note("folder", path);
    }
}
