// JavaScript the browser build links in. SDL's audio code calls two of the toolchain's helpers
// from JavaScript, which the linker cannot see; naming them as dependencies here keeps them.
mergeInto(LibraryManager.library, {
  tw_web_keep_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  tw_web_keep_sdl_helpers: function () {},
});
