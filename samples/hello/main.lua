-- The smallest sample: proves the sample path and says hello.
print("hello from the sample")
