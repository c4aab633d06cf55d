package jp.morvelanti.Incentive;

import java.util.ArrayList;
import java.util.Iterator;
import java.util.List;

/**
 * The rewarded-video manager as the desktop program plays it: a video can always be shown, and it is "watched to
 * the end" 2 s (120 frames) after it starts. No Java thread calls the library: the program calls
 * runDueCompletions once per frame on the engine thread, and that reports the videos whose time has come.
 */
public final class IncentiveManager {
    private static final int VIDEO_FRAMES = 120;
    /** Frames left until each video that plays now ends. */
    private static final List<int[]> playing = new ArrayList<>();

    private IncentiveManager() {}

    public static native void videoAdCompleted(boolean completed);

    private static void log(String method) {
        System.err.println("java: IncentiveManager." + method + "()");
        System.err.flush();
    }

    public static boolean isEnableShowVideoAdStir() {
        log("isEnableShowVideoAdStir");
        return true;
    }

    public static boolean showVideoAdStir() {
        log("showVideoAdStir");
        playing.add(new int[] {VIDEO_FRAMES});
        return true;
    }

    public static String getIncentiveVideoAdType() {
        log("getIncentiveVideoAdType");
        return "desktop";
    }

    /** Desktop only: one frame has passed; reports each video that has now played its 120 frames. */
    public static void runDueCompletions() {
        int due = 0;
        for (Iterator<int[]> it = playing.iterator(); it.hasNext();) {
            int[] left = it.next();
            if (--left[0] == 0) {
                it.remove();
                ++due;
            }
        }
        for (int i = 0; i < due; ++i) videoAdCompleted(true);
    }
}
