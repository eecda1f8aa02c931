package com.tessaly.ironbloom;

/** The class through which the Java part calls the library. */
public class NativeHelper {
    public static native void addNotification();

    public static void loadLibrary() { System.loadLibrary("ironbloom"); }

    public static void checkThatTheMeasuredTextIsGone() {
        System.gc();
        if (AppActivity.measured.get() != null) throw new IllegalStateException();
    }

    public static void addNotificationFromAnotherThread() throws InterruptedException {
        Thread thread = new Thread(NativeHelper::addNotification);
        thread.start();
        thread.join();
    }
}
