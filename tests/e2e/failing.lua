-- A failing script makes the driver exit with an error.
drive.frames(1)
error("this script fails on purpose")
