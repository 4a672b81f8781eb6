// Compiled only so that its target can build the precompiled header other targets share.
