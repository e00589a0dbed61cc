# What a publisher sets for a release, as in `cmake -DPELLORAN_MAIL_ADDRESS=...`. Each setting becomes
# a constant of namespace `buildSettings` in the generated "buildSettings.h".
function(build_setting constant option default description)
  set(PELLORAN_${option} "${default}" CACHE STRING "${description}")
  string(APPEND settings "inline constexpr char ${constant}[] = R\"setting(${PELLORAN_${option}})setting\";\n")
  set(settings "${settings}" PARENT_SCOPE)
endfunction()

foreach(system android ios)
  string(TOUPPER ${system} SYSTEM)
  set(store https://store.example.com/${system})
  build_setting(${system}Store ${SYSTEM}_STORE ${store}/maker "The maker's page in the store")
  build_setting(${system}Page ${SYSTEM}_PAGE ${store}/pelloran "The game's page in the store")
  build_setting(${system}Review ${SYSTEM}_REVIEW ${store}/pelloran/reviews "Where the game is reviewed")
  build_setting(${system}ShortLink ${SYSTEM}_SHORT_LINK https://example.com/${system} "A short link for sharing")
endforeach()
build_setting(postAddress POST_ADDRESS https://microblog.example.com/post "Opens a new microblog post")
build_setting(form_mailAddress MAIL_ADDRESS feedback@example.com "Receives the players' feedback")

# The outside ad services, which the game does not use at present. Their keys are never printed.
build_setting(androidAdWall ANDROID_AD_WALL https://ads.example.com/android/wall "The ad wall's page")
build_setting(iosAdWall IOS_AD_WALL https://ads.example.com/ios/wall "The ad wall's page")
build_setting(packageId PACKAGE_ID com.example.pelloran "The app's package identifier")
build_setting(adUnitId AD_UNIT_ID "" "The ad unit of the first ad network")
build_setting(adApiKey AD_API_KEY "" "The API key of the app-wall network")
build_setting(adAccountId AD_ACCOUNT_ID "" "The account at the app-wall network")

file(CONFIGURE OUTPUT ${GENERATED_DIR}/buildSettings.h @ONLY
  CONTENT "#pragma once\n\nnamespace pelloran::buildSettings {\n@settings@}\n")
