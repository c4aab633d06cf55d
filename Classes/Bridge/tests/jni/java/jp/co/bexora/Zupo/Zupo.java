package jp.co.bexora.Zupo;

/** The app class that declares the window-size queries and the storage-permission answer as native methods. */
public final class Zupo {
    private Zupo() {}

    public static native float windowSizeX();

    public static native float windowSizeY();

    public static native void requestPermissionsResultExternalStorage(boolean granted);
}
