# Cross-builds for 32-bit ARM (armhf) with Debian's cross compiler against the sysroot that ./run test-arm
# unpacks into build/armhf-sysroot; tests run under qemu-user. The tools that run during the build (the content
# packer, the level maker, the schema writer) come from a native build, named by VOSSEL_HOST_TOOLS. The arm test
# preset draws with Mesa's softpipe: the code that llvmpipe generates misdraws textures under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)

get_filename_component(VOSSEL_ARM_SYSROOT ${CMAKE_CURRENT_LIST_DIR}/../build/armhf-sysroot ABSOLUTE)
set(CMAKE_SYSROOT ${VOSSEL_ARM_SYSROOT})
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
find_program(VOSSEL_QEMU_ARM qemu-arm REQUIRED)  # a full path: the loopback driver starts it without a search
set(CMAKE_CROSSCOMPILING_EMULATOR ${VOSSEL_QEMU_ARM} -L ${VOSSEL_ARM_SYSROOT})

set(CMAKE_FIND_ROOT_PATH ${VOSSEL_ARM_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(ENV{PKG_CONFIG_SYSROOT_DIR} ${VOSSEL_ARM_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR}
    ${VOSSEL_ARM_SYSROOT}/usr/lib/arm-linux-gnueabihf/pkgconfig:${VOSSEL_ARM_SYSROOT}/usr/share/pkgconfig)
